#include "naming/naming.h"

#include <string_view>

namespace cyclonym {

std::uint16_t CandidateWeight(Candidate c) {
  std::uint16_t weight = 0;
  for (std::size_t locant = 1; locant <= RingSize; ++locant) {
    SubstituentCode code = Compound.Ring[PositionOfLocant(c, locant)];
    weight = static_cast<std::uint16_t>(weight + (CodeHydrogen - code) * locant);
  }
  return weight;
}

void ChooseNumbering() {
  Candidate chosen = CandidateAt(1);
  bool found = false;
  std::uint16_t least = 0;
  // One pass in candidate order, replacing the choice only on a strictly smaller weight:
  // among equal weights the earliest candidate stays.
  for (std::size_t index = 1; index <= CandidateCount; ++index) {
    Candidate c = CandidateAt(index);
    if (Compound.Ring[PositionOfLocant(c, 1)] != Compound.Principal) continue;
    std::uint16_t weight = CandidateWeight(c);
    if (!found || weight < least) {
      chosen = c;
      least = weight;
      found = true;
    }
  }
  for (std::size_t locant = 1; locant <= RingSize; ++locant) {
    Compound.Canonical[locant] = Compound.Ring[PositionOfLocant(chosen, locant)];
  }
}

void AssembleName() {
  const RingCodes& canonical = Compound.Canonical;
  const SubstituentCode principal = canonical[1];
  const std::size_t count = CountSubstituents(Compound.Ring);
  NameText name;

  if (count == 0) {
    // A bare ring is benzene itself; the generator never makes one, the tools may ask.
    Compound.CorrectName = "benzene";
    return;
  }

  BoundedText<NameLength> parent(SubstituentTable[principal].ParentName);
  // A parent name such as "phenol" already holds the principal group at locant 1, which is
  // then not cited; under "benzene" the principal group is a prefix like any other.
  const std::size_t first = ParentExpressesGroup(principal) ? 2 : 1;

  if (count == 1) {
    if (first == 1) name = SubstituentTable[principal].Prefix;
    name.Append(parent);
    Compound.CorrectName = name;
    return;
  }

  for (std::size_t place = 1; place < SubstituentKinds; ++place) {
    const SubstituentCode group = AlphabeticalOrder[place];
    BoundedText<LocantListLength> locants;
    std::size_t cited = 0;
    for (std::size_t locant = first; locant <= RingSize; ++locant) {
      if (canonical[locant] != group) continue;
      if (cited > 0) locants.Append(LocantSeparator);
      locants.Append(LocantText[locant]);
      ++cited;
    }
    if (cited == 0) continue;
    if (!name.empty()) name.Append(NameHyphen);
    name.Append(locants);
    name.Append(NameHyphen);
    name.Append(MultiplierPrefix[cited]);
    name.Append(SubstituentTable[group].Prefix);
  }
  name.Append(parent);
  Compound.CorrectName = name;
}

void NameCompound() {
  Compound.CorrectName.Clear();
  ChooseNumbering();
  AssembleName();
}

}  // namespace cyclonym
