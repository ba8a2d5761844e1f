#include "naming/naming.h"

#include <string_view>

namespace cyclonym {

std::uint16_t CandidateWeight(std::size_t index) {
  const OneBased<std::uint8_t, RingSize>& positions = LocantPositions[index];
  unsigned weight = 0;
  for (std::size_t locant = 1; locant <= RingSize; ++locant) {
    weight += (CodeHydrogen - Compound.Ring[positions[locant]]) * locant;
  }
  return static_cast<std::uint16_t>(weight);
}

void ChooseNumbering() {
  std::size_t chosen = 1;
  bool found = false;
  std::uint16_t least = 0;
  // One pass in candidate order, replacing the choice only on a strictly smaller weight:
  // among equal weights the earliest candidate stays.
  for (std::size_t index = 1; index <= CandidateCount; ++index) {
    if (Compound.Ring[LocantPositions[index][1]] != Compound.Principal) continue;
    std::uint16_t weight = CandidateWeight(index);
    if (!found || weight < least) {
      chosen = index;
      least = weight;
      found = true;
    }
  }
  for (std::size_t locant = 1; locant <= RingSize; ++locant) {
    Compound.Canonical[locant] = Compound.Ring[LocantPositions[chosen][locant]];
  }
}

void AssembleName() {
  const RingCodes& canonical = Compound.Canonical;
  const SubstituentCode principal = canonical[1];
  const std::size_t count = CountSubstituents(Compound.Ring);

  if (count == 0) {
    // A bare ring is benzene itself; the generator never makes one, the tools may ask.
    Compound.CorrectName = "benzene";
    return;
  }

  const BoundedText<NameLength> parent(SubstituentTable[principal].ParentName);
  // A parent name such as "phenol" already holds the principal group at locant 1, which is
  // then not cited; under "benzene" the principal group is a prefix like any other.
  const std::size_t first = ParentExpressesGroup(principal) ? 2 : 1;
  NameText name;

  if (count == 1) {
    if (first == 1) name = SubstituentTable[principal].Prefix;
    name.Append(parent);
    Compound.CorrectName = name;
    return;
  }

  // The cited locants of each kind of group, as bits 1 to 6 by code, gathered in one pass
  // so that the walk in alphabetical order visits only the kinds that are there.
  OneBased<std::uint8_t, SubstituentKinds> cited{};
  for (std::size_t locant = first; locant <= RingSize; ++locant) {
    cited[canonical[locant]] = static_cast<std::uint8_t>(cited[canonical[locant]] | 1u << locant);
  }

  for (std::size_t place = 1; place < SubstituentKinds; ++place) {
    const SubstituentCode group = AlphabeticalOrder[place];
    if (cited[group] == 0) continue;
    BoundedText<LocantListLength> locants;
    std::size_t m = 0;
    for (std::size_t locant = first; locant <= RingSize; ++locant) {
      if ((cited[group] & 1u << locant) == 0) continue;
      if (m > 0) locants.Append(LocantSeparator);
      locants.Append(LocantText[locant]);
      ++m;
    }
    if (!name.empty()) name.Append(NameHyphen);
    name.Append(locants);
    name.Append(NameHyphen);
    name.Append(MultiplierPrefix[m]);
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
