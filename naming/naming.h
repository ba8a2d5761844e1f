// The nomenclature engine: from a ring as drawn to the one name the student must type.
//
// NameRing is the engine: a function of the ring and the answer key that returns the name
// and the numbering the name uses, and touches nothing else. The drill's naming works in
// two stages: the numbering decides which ring atom gets locant 1 and which way the
// locants run, the name is written from that numbering. The quiz keeps its compound in the
// program-wide record, and for it ChooseNumbering, AssembleName and NameCompound do the
// same two stages on the record, taking nothing and returning nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/compound.h"
#include "naming/answer_key.h"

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

// The ring read by candidate index (1 to 12): locant l holds what display position
// LocantPositions[index][l] shows.
constexpr RingCodes NumberedBy(const RingCodes& ring, std::size_t index) {
  RingCodes numbered{};
  for (std::size_t l = 1; l <= RingSize; ++l) numbered[l] = ring[LocantPositions[index][l]];
  return numbered;
}

// The weighted locant sum of candidate index (1 to 12) on the ring: every group adds its
// priority weight (14 - code) times its locant, so groups of higher priority pull toward
// low locants. Candidate 1 reads the ring as it is, so CandidateWeight(numbered, 1) is the
// weight of a ring already by locant.
std::uint16_t CandidateWeight(const RingCodes& ring, std::size_t index);

// A ring's name by an answer key, and the ring in the numbering of that name.
struct RingName {
  RingCodes numbering;  // by locant: numbering[1] is the group at locant 1
  NameText name;
};

// The name of the ring (by display position) by the key, and its numbering. For the
// drill's key the principal group is the lowest code on the ring; a ring without groups is
// "benzene".
RingName NameRing(const RingCodes& ring, AnswerKey key = AnswerKey::Drill);

// The drill's numbering of the ring: the principal group at locant 1, least weight, ties to
// the candidate that comes first. A principal that is not on the ring gives the ring as it
// is.
RingCodes DrillNumbering(const RingCodes& ring, SubstituentCode principal);

// The drill's name of a ring by locant, numbered by DrillNumbering, that carries the given
// number of groups.
NameText DrillName(const RingCodes& numbered, std::size_t groups);

// The wrappers of the quiz, over the Compound record.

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
