// The nomenclature engine: from the compound on the screen to the one name the student
// must type.
//
// Naming works in two stages on the Compound record. ChooseNumbering decides which ring
// atom gets locant 1 and which way the locants run; AssembleName writes the name from that
// numbering. Both take nothing and return nothing: the record is their input and output.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/compound.h"

namespace cyclonym {

// A numbering of the ring: locant 1 at display position Start, the other locants
// following clockwise (display positions increasing) or counter-clockwise.
struct Candidate {
  std::size_t Start;  // 1 to 6
  bool Clockwise;
};

// The twelve candidates in the order that breaks ties: clockwise from 1 to 6, then
// counter-clockwise from 1 to 6.
// REQUIRES: 1 <= index <= 12.
inline constexpr std::size_t CandidateCount = 2 * RingSize;
constexpr Candidate CandidateAt(std::size_t index) {
  return index <= RingSize ? Candidate{index, true} : Candidate{index - RingSize, false};
}

// The display position that carries the given locant under a candidate numbering.
constexpr std::size_t PositionOfLocant(Candidate c, std::size_t locant) {
  return c.Clockwise ? (c.Start + locant - 2) % RingSize + 1
                     : (c.Start + RingSize - locant) % RingSize + 1;
}

// PositionOfLocant for every candidate, by candidate index 1 to 12 and locant 1 to 6: the
// engine reads the ring through this table rather than dividing for every atom.
inline constexpr OneBased<OneBased<std::uint8_t, RingSize>, CandidateCount> LocantPositions = [] {
  OneBased<OneBased<std::uint8_t, RingSize>, CandidateCount> table{};
  for (std::size_t index = 1; index <= CandidateCount; ++index) {
    for (std::size_t locant = 1; locant <= RingSize; ++locant) {
      table[index][locant] =
          static_cast<std::uint8_t>(PositionOfLocant(CandidateAt(index), locant));
    }
  }
  return table;
}();

// The weighted locant sum of candidate index (1 to 12) on Compound.Ring: every group adds
// its priority weight (14 - code) times its locant, so groups of higher priority pull
// toward low locants.
std::uint16_t CandidateWeight(std::size_t index);

// Fills Compound.Canonical with the numbering the name uses: the principal group at
// locant 1, least weight, ties to the candidate that comes first. Reads Ring and Principal.
// A Principal that is not on the ring (the generator never leaves one) gives Ring as it is.
void ChooseNumbering();

// Writes the name of the numbered ring into Compound.CorrectName: the prefix groups in
// alphabetical order, each with its locants and multiplier, then the parent name.
// REQUIRES: ChooseNumbering has filled Canonical.
void AssembleName();

// Empties CorrectName, then numbers and names the current compound.
void NameCompound();

}  // namespace cyclonym
