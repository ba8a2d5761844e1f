#include "naming/iupac_naming.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "naming/lexicon.h"
#include "naming/naming.h"

namespace cyclonym {

namespace {

// A word, or two joined, as a text of one size, which a name copies in one block rather
// than by its length. Only made when the program is compiled: words too long for the text
// stop the build there.
template <std::size_t Capacity>
constexpr BoundedText<Capacity> WholeText(std::string_view word, std::string_view more = {}) {
  if (word.size() + more.size() > Capacity) std::abort();
  BoundedText<Capacity> text(word);
  text.Append(more);
  return text;
}

// The parent names the engine writes, from the lexicon when the program is compiled.
constexpr std::string_view Benzene = ParentWord(CodeHydrogen, ParentForm::Benzene);
constexpr std::string_view Xylene = ParentWord(CodeMethyl, ParentForm::Trivial);
using ParentText = BoundedText<PrefixLength>;
constexpr OneBased<ParentText, SubstituentKinds> RetainedParent = [] {
  OneBased<ParentText, SubstituentKinds> parents{};
  for (SubstituentCode code = 1; code < CodeHydrogen; ++code) {
    parents[code] = WholeText<PrefixLength>(ParentWord(code, ParentForm::Drill));
  }
  return parents;
}();

// By locants as the bits of LocantBits below (locant 1 the highest of six), the locants in
// increasing order: "1,3,5".
using LocantListText = BoundedText<LocantListLength>;
constexpr std::array<LocantListText, 1u << RingSize> LocantList = [] {
  std::array<LocantListText, 1u << RingSize> lists{};
  for (unsigned bits = 0; bits < 1u << RingSize; ++bits) {
    for (std::size_t locant = 1; locant <= RingSize; ++locant) {
      if ((bits >> (RingSize - locant) & 1u) == 0) continue;
      if (!lists[bits].empty()) lists[bits].Append(LocantSeparator);
      lists[bits].Append(LocantText[locant]);
    }
  }
  return lists;
}();

enum class ParentKind : std::uint8_t {
  Benzene,     // every group a prefix
  Retained,    // one group expressed by a retained parent: "phenol", "toluene"
  Suffixed,    // one group as benzene's suffix: "benzenol", "3-nitrobenzen-1-ol"
  Multiplied,  // "benzene-1,3-diol"
  Xylene,      // "1,3-xylene"
};

// The rules with their words filled in from the lexicon, and their alphabetical order from
// the prefixes.
constexpr IupacRules Ordered(IupacRules rules) {
  for (SubstituentCode code = 1; code < CodeHydrogen; ++code) {
    rules.prefix[code] = WordOf(WordKind::Prefix, code, rules.key);
    rules.suffix[code] = WordOf(WordKind::Suffix, code, rules.key);
    rules.alphabetical[code - 1] = code;
    for (std::size_t m = 1; m <= RingSize; ++m) {
      const std::string_view suffix = rules.suffix[code];
      std::string_view multiplier = MultiplierPrefix[m];
      rules.multiplied_prefix[code][m] =
          WholeText<IupacPieceLength>(multiplier, rules.prefix[code]);
      if (suffix.empty()) continue;
      if (ElidesBefore(multiplier, suffix)) multiplier.remove_suffix(1);
      rules.multiplied_suffix[code][m] = WholeText<IupacPieceLength>(multiplier, suffix);
    }
  }
  std::sort(
      rules.alphabetical.begin(), rules.alphabetical.end(),
      [&](SubstituentCode a, SubstituentCode b) { return rules.prefix[a] < rules.prefix[b]; });
  return rules;
}

// For a candidate numbering (1 to 12) and a set of display positions (bit p - 1 for
// position p), the locants the positions get, as the bits of a number in which locant 1 is
// the highest of six: of two sets of as many locants, the one that is lower at the first
// point of difference is the greater number.
constexpr OneBased<std::array<std::uint8_t, 1u << RingSize>, CandidateCount> LocantBits = [] {
  OneBased<std::array<std::uint8_t, 1u << RingSize>, CandidateCount> table{};
  for (std::size_t index = 1; index <= CandidateCount; ++index) {
    for (unsigned positions = 0; positions < 1u << RingSize; ++positions) {
      unsigned bits = 0;
      for (std::size_t locant = 1; locant <= RingSize; ++locant) {
        if ((positions >> (LocantPositions[index][locant] - 1) & 1u) != 0) {
          bits |= 1u << (RingSize - locant);
        }
      }
      table[index][positions] = static_cast<std::uint8_t>(bits);
    }
  }
  return table;
}();

}  // namespace

constexpr IupacRules GeneralIupacRules = Ordered({
    AnswerKey::Iupac,
    {{{false, false, false, true, false, false, true, true, false, false, false, false, false,
       false}}},
    true,
    false,
    {},
    {},
    {},
    {},
    {},
});

constexpr IupacRules PreferredIupacRules = Ordered({
    AnswerKey::Pin,
    {{{false, false, false, true, false, false, false, true, false, false, false, false, false,
       false}}},
    false,
    true,
    {},
    {},
    {},
    {},
    {},
});

// The general rules' other choices, beside the general key's own names and the preferred
// ones, which are always right general names too (P-12.1):
// - Retained names of the hydrocarbon groups are a choice, never a must, in general names:
//   toluene beside methylbenzene (P-22.1.3), anisole beside methoxybenzene (P-63.2.4.1),
//   styrene beside vinylbenzene and ethenylbenzene (P-31.1.4.2.4). Without them every group
//   is a prefix on benzene ("1-chloro-4-methylbenzene").
// - "vinyl" is kept for general names and "ethenyl" is the systematic prefix (P-32.3);
//   either is right, each in its own place of the alphabetical order. The general key
//   writes vinyl and the preferred names ethenyl, so benzene with vinyl is the one choice
//   left to name; benzene with ethenyl, and a retained parent with ethenyl, are always
//   names the preferred key or the general key gives already.
// - The xylenes may take o-, m- and p- for 1,2-, 1,3- and 1,4- (P-22.1.3, which gives them
//   for general names beside the numbered forms the preferred names write).
// - The retained names of benzene with one amino, hydroxy, carboxy, cyano or formyl group
//   are the preferred names, and the substitutive names on benzene are acceptable in
//   general names: benzenamine beside aniline (P-62.2.1.1.1), benzenol beside phenol
//   (P-63.1.1.2), benzenecarboxylic acid beside benzoic acid (P-65.1.1.1),
//   benzenecarbonitrile beside benzonitrile (P-66.5.1.1.3), benzenecarbaldehyde beside
//   benzaldehyde (P-66.6.1.1.4). The other groups are prefixes as the general key writes
//   them, vinyl among them: "4-vinylbenzen-1-ol".
namespace {

constexpr OneBased<bool, SubstituentKinds> NoHydrocarbonParent{};

constexpr IupacRules BenzeneWithVinyl = Ordered({
    AnswerKey::Iupac,
    NoHydrocarbonParent,
    false,
    false,
    {},
    {},
    {},
    {},
    {},
});

constexpr IupacRules XyleneLetters = [] {
  IupacRules rules = PreferredIupacRules;
  rules.xylene_letters = true;
  return rules;
}();

// "benzene" before a suffix, which drops its final "e" before a vowel: "benzenol",
// "benzen-1-amine", "benzenecarbonitrile".
void AppendBenzeneBefore(std::string_view suffix, NameText& name) {
  std::string_view parent = Benzene;
  if (std::string_view("aeiou").find(suffix.front()) != std::string_view::npos) {
    parent.remove_suffix(1);
  }
  name.Append(parent);
}

// The general key names a ring with one group of the senior suffix kind by its retained
// parent, with that group at 1: benzene with the suffix has the same prefixes, in the same
// numbering, and the suffix's locant 1 where there are other groups.
RingName SuffixOnBenzeneFromGeneral(const RingName& general,
                                    const OneBased<std::uint8_t, SubstituentKinds>& count) {
  SubstituentCode parent = CodeHydrogen;
  for (SubstituentCode code : SuffixSeniority) {
    if (count[code] > 0) {
      parent = code;
      break;
    }
  }
  const std::string_view suffix = GeneralIupacRules.suffix[parent];
  std::string_view prefixes = general.name.view();
  prefixes.remove_suffix(RetainedParent[parent].size());
  RingName named;
  named.numbering = general.numbering;
  named.name.Append(prefixes);
  AppendBenzeneBefore(suffix, named.name);
  if (count[CodeHydrogen] < RingSize - 1) {
    named.name.Append(NameHyphen);
    named.name.Append(LocantText[1]);
    named.name.Append(NameHyphen);
  }
  named.name.Append(suffix);
  return named;
}

constexpr IupacRules SuffixOnBenzene = [] {
  IupacRules rules = GeneralIupacRules;
  rules.systematic_suffix_parent = true;
  return rules;
}();

constexpr bool HasSuffixGroup(const OneBased<std::uint8_t, SubstituentKinds>& count) {
  for (SubstituentCode code : SuffixSeniority) {
    if (count[code] > 0) return true;
  }
  return false;
}

}  // namespace

constexpr std::array<IupacChoice, 3> GeneralIupacChoices = {{
    {&BenzeneWithVinyl, "P-22.1.3, P-31.1.4.2.4, P-63.2.4.1",
     [](const OneBased<std::uint8_t, SubstituentKinds>& count) {
       // The general key takes a retained hydrocarbon parent only for one such group and
       // no suffix group.
       return !HasSuffixGroup(count) &&
              count[CodeMethoxy] + count[CodeVinyl] + count[CodeMethyl] == 1;
     }},
    {&XyleneLetters, "P-22.1.3",
     [](const OneBased<std::uint8_t, SubstituentKinds>& count) {
       return count[CodeMethyl] == 2 && count[CodeHydrogen] == RingSize - 2;
     }},
    {&SuffixOnBenzene, "P-62.2.1.1.1, P-63.1.1.2, P-65.1.1.1, P-66.5.1.1.3, P-66.6.1.1.4",
     [](const OneBased<std::uint8_t, SubstituentKinds>& count) {
       // Only a retained parent has a systematic form: one group of the senior suffix kind.
       for (SubstituentCode code : SuffixSeniority) {
         if (count[code] > 0) return count[code] == 1;
       }
       return false;
     },
     SuffixOnBenzeneFromGeneral},
}};

namespace {

// What a ring's name is built from, which follows from its groups alone, not from their
// places: the parent, the kinds cited as prefixes in alphabetical order; and where the
// groups stand, by display position.
struct Plan {
  OneBased<std::uint8_t, SubstituentKinds> count{};
  OneBased<std::uint8_t, SubstituentKinds> positions{};  // by code, bit p - 1 for position p
  std::size_t total = 0;
  ParentKind kind = ParentKind::Benzene;
  SubstituentCode parent = CodeHydrogen;                      // the group the parent expresses
  std::array<SubstituentCode, SubstituentKinds - 1> cited{};  // the first kinds of them
  std::size_t kinds = 0;
  std::uint8_t parent_positions = 0;  // of the groups the parent expresses
  std::uint8_t prefix_positions = 0;  // of all the others
};

Plan PlanOf(const IupacRules& rules, const RingCodes& ring) {
  Plan plan;
  OneBased<std::uint8_t, SubstituentKinds>& count = plan.count;
  for (std::size_t p = 1; p <= RingSize; ++p) {
    ++count[ring[p]];
    plan.positions[ring[p]] = static_cast<std::uint8_t>(plan.positions[ring[p]] | 1u << (p - 1));
  }
  plan.total = RingSize - count[CodeHydrogen];

  // The parent, and the group it expresses: the most senior suffix group on the ring, found
  // from the least senior up without a branch that the ring decides.
  for (auto suffix = SuffixSeniority.rbegin(); suffix != SuffixSeniority.rend(); ++suffix) {
    plan.parent = count[*suffix] > 0 ? *suffix : plan.parent;
  }
  if (plan.parent != CodeHydrogen) {
    plan.kind = count[plan.parent] > 1           ? ParentKind::Multiplied
                : rules.systematic_suffix_parent ? ParentKind::Suffixed
                                                 : ParentKind::Retained;
  } else {
    const unsigned hydrocarbon = count[CodeMethoxy] + count[CodeVinyl] + count[CodeMethyl];
    if (rules.xylene && count[CodeMethyl] == 2 && plan.total == 2) {
      plan.parent = CodeMethyl;
      plan.kind = ParentKind::Xylene;
    } else if (hydrocarbon == 1 && (rules.substituted_hydrocarbon_parent || plan.total == 1)) {
      for (SubstituentCode code : {CodeMethoxy, CodeVinyl, CodeMethyl}) {
        if (count[code] == 1 && rules.hydrocarbon_parent[code]) {
          plan.parent = code;
          plan.kind = ParentKind::Retained;
        }
      }
    }
  }
  if (plan.kind != ParentKind::Benzene) plan.parent_positions = plan.positions[plan.parent];
  const unsigned substituted = (1u << RingSize) - 1 - plan.positions[CodeHydrogen];
  plan.prefix_positions = static_cast<std::uint8_t>(substituted & ~plan.parent_positions);

  // The kinds cited as prefixes, in alphabetical order of their prefixes. Each code is put
  // in the next place and kept there only if it is cited, again without a branch.
  for (SubstituentCode code : rules.alphabetical) {
    plan.cited[plan.kinds] = code;
    plan.kinds += static_cast<std::size_t>((count[code] > 0) & (code != plan.parent));
  }
  return plan;
}

// The locants of candidate numbering index as one number, the greater the lower: six bits
// for the parent's groups, then six for all prefixes as one set, then six for each kind
// cited, in citation order. Each part has as many locants for every numbering of the ring,
// so the one number compares them all in the order the rules ask.
std::uint64_t LocantKey(const Plan& plan, std::size_t index) {
  const std::array<std::uint8_t, 1u << RingSize>& bits = LocantBits[index];
  std::uint64_t key = bits[plan.parent_positions];
  key = key << RingSize | bits[plan.prefix_positions];
  for (std::size_t k = 0; k < plan.kinds; ++k) {
    key = key << RingSize | bits[plan.positions[plan.cited[k]]];
  }
  return key;
}

}  // namespace

LocantRule FirstLocantRuleBetween(const IupacRules& rules, const RingCodes& a, const RingCodes& b) {
  // Both by locant: read as drawn, display position p is locant p.
  const Plan plan_a = PlanOf(rules, a), plan_b = PlanOf(rules, b);
  if (plan_a.parent_positions != plan_b.parent_positions) return LocantRule::ParentGroups;
  if (plan_a.prefix_positions != plan_b.prefix_positions) return LocantRule::AllPrefixes;
  if (LocantKey(plan_a, 1) != LocantKey(plan_b, 1)) return LocantRule::CitationOrder;
  return LocantRule::None;
}

namespace {

// The candidate whose locants are lowest by the rules; of equal ones, which are alike, the
// first. Which one wins depends on the ring alone, so it is kept without a branch.
[[gnu::always_inline]] inline std::size_t ChosenIndex(const Plan& plan) {
  std::size_t chosen = 1;
  std::uint64_t best_key = LocantKey(plan, 1);
  for (std::size_t index = 2; index <= CandidateCount; ++index) {
    const std::uint64_t key = LocantKey(plan, index);
    const bool lower = key > best_key;
    chosen = lower ? index : chosen;
    best_key = lower ? key : best_key;
  }
  return chosen;
}

// o-, m- or p- of the lexicon, by the distance of two locants (1 to 3).
constexpr std::string_view LetterLocant(std::size_t distance) {
  for (const Word& word : Lexicon) {
    if (word.kind == WordKind::OrthoMetaPara && word.value == distance && word.text.size() == 1) {
      return word.text;
    }
  }
  return {};
}

// The name of the ring numbered by candidate index, which gives best (the ring by locant),
// by the plan, its prefixes in alphabetical order or the reverse of it.
[[gnu::always_inline]] inline void WriteName(const IupacRules& rules, const Plan& plan,
                                             std::size_t index, const RingCodes& best,
                                             bool reversed, NameText& name) {
  const auto& count = plan.count;
  // The locants of a kind of group under the numbering, as a ready text.
  const std::array<std::uint8_t, 1u << RingSize>& locant_bits = LocantBits[index];
  const auto locants = [&](SubstituentCode code) -> const LocantListText& {
    return LocantList[locant_bits[plan.positions[code]]];
  };
  for (std::size_t n = 0; n < plan.kinds; ++n) {
    const SubstituentCode code = plan.cited[reversed ? plan.kinds - 1 - n : n];
    if (!name.empty()) name.Append(NameHyphen);
    if (plan.total > 1 && count[code] < RingSize) {
      name.Append(locants(code));
      name.Append(NameHyphen);
    }
    name.Append(rules.multiplied_prefix[code][count[code]]);
  }
  switch (plan.kind) {
    case ParentKind::Benzene:
      name.Append(Benzene);
      break;
    case ParentKind::Retained:
      name.Append(RetainedParent[plan.parent]);
      break;
    case ParentKind::Suffixed: {
      // The final "e" of benzene goes before a suffix that starts with a vowel: "benzenol",
      // "benzen-1-amine"; the suffix's locant is written where there are other groups.
      const std::string_view suffix = rules.suffix[plan.parent];
      AppendBenzeneBefore(suffix, name);
      if (plan.total > 1) {
        name.Append(NameHyphen);
        name.Append(locants(plan.parent));
        name.Append(NameHyphen);
      }
      name.Append(suffix);
      break;
    }
    case ParentKind::Multiplied:
      name.Append(Benzene);
      if (count[plan.parent] < RingSize) {
        name.Append(NameHyphen);
        name.Append(locants(plan.parent));
        name.Append(NameHyphen);
      }
      // "benzene-1,3-diol", the final "a" of a multiplier dropped before a suffix that
      // starts with a vowel: "tetrol", "hexamine".
      name.Append(rules.multiplied_suffix[plan.parent][count[plan.parent]]);
      break;
    case ParentKind::Xylene:
      if (rules.xylene_letters) {
        // The two methyls are at 1 and 2, 3 or 4 in the lowest numbering.
        std::size_t second = 2;
        while (second < RingSize && best[second] != CodeMethyl) ++second;
        name.Append(LetterLocant(second - 1));
      } else {
        name.Append(locants(plan.parent));
      }
      name.Append(NameHyphen);
      name.Append(Xylene);
      break;
  }
}

}  // namespace

RingName NameRingByIupacRules(const IupacRules& rules, const RingCodes& ring) {
  const Plan plan = PlanOf(rules, ring);
  const std::size_t chosen = ChosenIndex(plan);
  RingName named;
  named.numbering = NumberedBy(ring, chosen);
  WriteName(rules, plan, chosen, named.numbering, false, named.name);
  return named;
}

NameText IupacNameNumbered(const IupacRules& rules, const RingCodes& ring, std::size_t index,
                           bool reversed) {
  const Plan plan = PlanOf(rules, ring);
  NameText name;
  WriteName(rules, plan, index, NumberedBy(ring, index), reversed, name);
  return name;
}

std::size_t IupacNumberingIndex(const IupacRules& rules, const RingCodes& ring) {
  return ChosenIndex(PlanOf(rules, ring));
}

}  // namespace cyclonym
