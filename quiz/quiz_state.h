// The quiz state: whether a compound exists, whether it may be painted, whether its
// position numbers are shown, and how many answers to it have been judged.
#pragma once

#include <cstdint>

namespace cyclonym {

struct QuizStateRecord {
  bool CompoundReady;  // a compound has been generated; stays true for the rest of the run
  bool DrawEnabled;    // painting draws the structure
  bool LocantsShown;   // painting also draws the red position numbers
  // Judged answers, modulo 256, with bit 7 flipped by every Redraw; 255 before the first
  // compound.
  std::uint8_t Attempts;
};

extern QuizStateRecord QuizState;

// Gives QuizState its start values (no compound, nothing drawn, Attempts 255) and has
// every generated compound mark itself ready and drawable.
void StartQuizState();

}  // namespace cyclonym
