// Every way the generator's draws can fall, and every ring that comes of them.
//
// A position's draw has fourteen outcomes that matter: one of the thirteen groups (1 in 30
// each) or hydrogen (17 in 30). Six positions give 14^6 classes of draws; the bare ring
// among them splits into 12 x 5 forced placements. Walking all of them drives the real
// GenerateCompound through a scripted source, so the exact chances of every ring the
// program can show come from the generator itself; the tests take them from there.
//
// The answer key needs only which rings can come out, and that follows from the
// generator's rules without running it: the forced group and the thinning look only at
// which positions carry a group, never at which groups they are, so a ring can come out
// exactly when its pattern of substituted positions can, whatever its groups. The tests
// check this list against the walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/compound.h"

namespace cyclonym {

// Chances are counted in whole units: one class of draws weighs 17^h of 30^6 (h hydrogen
// draws), and a forced placement 1/60 of the bare ring's weight.
inline constexpr std::uint64_t OutcomeWeightTotal = 729'000'000ull * 60;  // 30^6 x 60

struct GenerationOutcome {
  std::uint64_t weight;  // of OutcomeWeightTotal
  RingCodes drawn;       // the codes drawn, before a forced group or any thinning
  bool forced;           // the ring was drawn bare and got a forced group
  bool followed_script;  // the generator asked for exactly the draws expected of it
};

// Runs GenerateCompound once for each class of draws and calls visit with the class; the
// compound made is in Compound. Puts the program's own random source back afterwards.
void ForEachGenerationOutcome(const std::function<void(const GenerationOutcome&)>& visit);

// The display positions that carry a group once GenerateCompound has placed a forced group
// or thinned a drawn ring, from those drawn with one (bit p for display position p, 1 to 6):
// which groups they are never matters. A bare draw leaves one group, at a position that the
// forced placement draws, so it is not asked about here. REQUIRES: drawn is not 0.
unsigned PatternLeftOf(unsigned drawn);

// Every ring the generator can make, once each, in ascending order of codes by display
// position: the answer key. Made from the patterns the generator leaves, without a walk.
std::vector<RingCodes> GenerableRings();

// How many rings GenerableRings lists.
std::size_t GenerableRingCount();

// The rings of GenerableRings from index first on, as many as into holds or as there are,
// into into; returns how many. Walks only what lies from first on, so that the list can be
// made in pieces, each on its own.
std::size_t GenerableRingsFrom(std::size_t first, std::span<RingCodes> into);

}  // namespace cyclonym
