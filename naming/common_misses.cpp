#include "naming/common_misses.h"

#include <algorithm>
#include <array>
#include <utility>

#include "naming/accepted_names.h"
#include "naming/iupac_naming.h"
#include "naming/naming.h"

namespace cyclonym {
namespace {

// The drill's name of a ring by locant, its prefixes cited in the reverse of alphabetical
// order; otherwise as DrillName writes it.
NameText DrillNameReversed(const RingCodes& numbered) {
  const SubstituentCode principal = numbered[1];
  const std::size_t first = ParentExpressesGroup(principal) ? 2 : 1;
  NameText name;
  for (std::size_t place = SubstituentKinds - 1; place >= 1; --place) {
    const SubstituentCode group = AlphabeticalOrder[place];
    std::size_t count = 0;
    NameText locants;
    for (std::size_t locant = first; locant <= RingSize; ++locant) {
      if (numbered[locant] != group) continue;
      if (count++ > 0) locants.Append(LocantSeparator);
      locants.Append(LocantText[locant]);
    }
    if (count == 0) continue;
    if (!name.empty()) name.Append(NameHyphen);
    name.Append(locants);
    name.Append(NameHyphen);
    name.Append(MultiplierPrefix[count]);
    name.Append(SubstituentTable[group].Prefix);
  }
  name.Append(SubstituentTable[principal].ParentName);
  return name;
}

// The substituted locants of a numbering, lowest first, as one comparable number.
unsigned LocantOrder(const RingCodes& numbered) {
  unsigned order = 0;
  for (std::size_t locant = 1; locant <= RingSize; ++locant) {
    if (IsSubstituted(numbered[locant])) order = order * 8 + static_cast<unsigned>(locant);
  }
  return order;
}

}  // namespace

std::vector<CommonMiss> CommonMisses(const RingCodes& ring, AnswerKey key) {
  const AcceptedNameList accepted = AcceptedNames(ring, key);
  const std::size_t groups = CountSubstituents(ring);
  const IupacRules* rules = RowOf(key).iupac;
  std::vector<CommonMiss> misses;
  // Adds the text when no accepted name and no miss before is it and it is judged a miss
  // of the kind wanted (any, when none is).
  auto add = [&](const NameText& text, std::initializer_list<Verdict> kinds) {
    const std::string typed(text.view());
    if (typed.empty() || accepted.Holds(typed)) return false;
    for (const CommonMiss& miss : misses) {
      if (miss.text == typed) return false;
    }
    Judgement judgement = JudgeAnswer(ring, typed, key);
    if (judgement.verdict == Verdict::Correct) return false;
    if (kinds.size() > 0 &&
        std::find(kinds.begin(), kinds.end(), judgement.verdict) == kinds.end()) {
      return false;
    }
    misses.push_back({typed, std::move(judgement)});
    return true;
  };

  // Another numbering: the key's name written in each of the twelve that put a group at
  // locant 1, the lowest locants first, as a student who numbers by the lowest locants
  // alone would write it.
  if (groups >= 2) {
    std::array<std::pair<unsigned, std::size_t>, CandidateCount> order{};
    for (std::size_t index = 1; index <= CandidateCount; ++index) {
      order[index - 1] = {LocantOrder(NumberedBy(ring, index)), index};
    }
    std::sort(order.begin(), order.end());
    std::size_t numberings = 0;
    for (const auto& [locants, index] : order) {
      const RingCodes numbered = NumberedBy(ring, index);
      // Locant 1 goes on a group in every numbering a student writes.
      if (numberings == 2 || !IsSubstituted(numbered[1])) break;
      const NameText text = rules != nullptr ? IupacNameNumbered(*rules, ring, index, false)
                            : numbered[1] == LowestCodeOf(ring) ? DrillName(numbered, groups)
                                                                : NameText{};
      if (add(text, {Verdict::Numbering})) ++numberings;
    }
  }

  // The prefixes out of alphabetical order.
  const NameText reversed =
      rules != nullptr ? IupacNameNumbered(*rules, ring, IupacNumberingIndex(*rules, ring), true)
                       : DrillNameReversed(accepted.front().numbering);
  add(reversed, {Verdict::Order});

  // The compound's names by the other keys.
  for (AnswerKey other : AnswerKeys) {
    if (other != key) add(NameRing(ring, other).name, {});
  }
  return misses;
}

}  // namespace cyclonym
