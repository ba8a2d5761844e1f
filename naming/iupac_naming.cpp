#include "naming/iupac_naming.h"

#include <algorithm>
#include <cstdint>

#include "naming/naming.h"

namespace cyclonym {

constexpr IupacRules GeneralIupacRules = {
    "vinyl",
    {{{false, false, false, true, false, false, true, true, false, false, false, false, false,
       false}}},
    true,
    false,
};

constexpr IupacRules PreferredIupacRules = {
    "ethenyl",
    {{{false, false, false, true, false, false, false, true, false, false, false, false, false,
       false}}},
    false,
    true,
};

namespace {

// By code; CH=CH2's prefix is the key's.
constexpr OneBased<std::string_view, SubstituentKinds> PrefixOf = {{{
    "carboxy",
    "formyl",
    "hydroxy",
    "methoxy",
    "amino",
    "cyano",
    "",
    "methyl",
    "nitro",
    "bromo",
    "chloro",
    "fluoro",
    "iodo",
    "",
}}};

// By code, for the groups that can be a suffix.
constexpr OneBased<std::string_view, SubstituentKinds> SuffixOf = {{{
    "carboxylic acid",
    "carbaldehyde",
    "ol",
    "",
    "amine",
    "carbonitrile",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
}}};

constexpr SubstituentCode CodeVinyl = 7;
constexpr SubstituentCode CodeMethyl = 8;

enum class ParentKind : std::uint8_t {
  Benzene,     // every group a prefix
  Retained,    // one group expressed by a retained parent: "phenol", "toluene"
  Multiplied,  // "benzene-1,3-diol"
  Xylene,      // "1,3-xylene"
};

std::string_view Prefix(const IupacRules& rules, SubstituentCode code) {
  return code == CodeVinyl ? rules.vinyl : PrefixOf[code];
}

// The locants of a set, in increasing order, "1,3,5".
void AppendLocants(NameText& name, const RingCodes& numbered, SubstituentCode code) {
  bool first = true;
  for (std::size_t locant = 1; locant <= RingSize; ++locant) {
    if (numbered[locant] != code) continue;
    if (!first) name.Append(LocantSeparator);
    name.Append(LocantText[locant]);
    first = false;
  }
}

// What a ring's name is built from, which follows from its groups alone, not from their
// places: the parent, the kinds cited as prefixes in alphabetical order.
struct Plan {
  OneBased<std::uint8_t, SubstituentKinds> count{};
  std::size_t total = 0;
  ParentKind kind = ParentKind::Benzene;
  SubstituentCode parent = CodeHydrogen;  // the group the parent expresses
  std::array<SubstituentCode, SubstituentKinds> cited{};
  std::size_t kinds = 0;
  std::size_t parent_groups = 0;  // how many groups the parent expresses
};

Plan PlanOf(const IupacRules& rules, const RingCodes& ring) {
  Plan plan;
  OneBased<std::uint8_t, SubstituentKinds>& count = plan.count;
  for (SubstituentCode code : ring) ++count[code];
  plan.total = RingSize - count[CodeHydrogen];

  // The parent, and the group it expresses.
  for (SubstituentCode suffix : SuffixSeniority) {
    if (count[suffix] > 0) {
      plan.parent = suffix;
      plan.kind = count[suffix] == 1 ? ParentKind::Retained : ParentKind::Multiplied;
      break;
    }
  }
  if (plan.parent == CodeHydrogen) {
    const unsigned hydrocarbon = count[4] + count[CodeVinyl] + count[CodeMethyl];
    if (rules.xylene && count[CodeMethyl] == 2 && plan.total == 2) {
      plan.parent = CodeMethyl;
      plan.kind = ParentKind::Xylene;
    } else if (hydrocarbon == 1 && (rules.substituted_hydrocarbon_parent || plan.total == 1)) {
      for (SubstituentCode code : {SubstituentCode{4}, CodeVinyl, CodeMethyl}) {
        if (count[code] == 1 && rules.hydrocarbon_parent[code]) {
          plan.parent = code;
          plan.kind = ParentKind::Retained;
        }
      }
    }
  }
  if (plan.kind != ParentKind::Benzene) plan.parent_groups = count[plan.parent];

  // The kinds cited as prefixes, in alphabetical order of their prefixes.
  for (SubstituentCode code = 1; code < CodeHydrogen; ++code) {
    if (count[code] > 0 && code != plan.parent) plan.cited[plan.kinds++] = code;
  }
  std::sort(
      plan.cited.begin(), plan.cited.begin() + static_cast<std::ptrdiff_t>(plan.kinds),
      [&](SubstituentCode a, SubstituentCode b) { return Prefix(rules, a) < Prefix(rules, b); });
  return plan;
}

// The locants of a numbering, compared first for the parent's groups, then for all
// prefixes as one set, then in citation order. Each part has the same length for every
// numbering of the ring, so one sequence compares them all.
using Locants = std::array<std::uint8_t, 3 * RingSize>;
Locants LocantsOf(const Plan& plan, const RingCodes& numbered) {
  Locants seq{};
  std::size_t n = 0;
  if (plan.kind != ParentKind::Benzene) {
    for (std::size_t l = 1; l <= RingSize; ++l) {
      if (numbered[l] == plan.parent) seq[n++] = static_cast<std::uint8_t>(l);
    }
  }
  for (std::size_t l = 1; l <= RingSize; ++l) {
    if (IsSubstituted(numbered[l]) &&
        (plan.kind == ParentKind::Benzene || numbered[l] != plan.parent)) {
      seq[n++] = static_cast<std::uint8_t>(l);
    }
  }
  for (std::size_t k = 0; k < plan.kinds; ++k) {
    for (std::size_t l = 1; l <= RingSize; ++l) {
      if (numbered[l] == plan.cited[k]) seq[n++] = static_cast<std::uint8_t>(l);
    }
  }
  return seq;
}

}  // namespace

LocantRule FirstLocantRuleBetween(const IupacRules& rules, const RingCodes& a, const RingCodes& b) {
  const Plan plan = PlanOf(rules, a);
  const Locants la = LocantsOf(plan, a), lb = LocantsOf(plan, b);
  const std::size_t prefixes = plan.total - plan.parent_groups;
  for (std::size_t n = 0; n < la.size(); ++n) {
    if (la[n] == lb[n]) continue;
    if (n < plan.parent_groups) return LocantRule::ParentGroups;
    return n < plan.parent_groups + prefixes ? LocantRule::AllPrefixes : LocantRule::CitationOrder;
  }
  return LocantRule::None;
}

void NameCompoundByIupacRules(const IupacRules& rules) {
  const RingCodes& ring = Compound.Ring;
  const Plan plan = PlanOf(rules, ring);
  const auto& count = plan.count;

  // The numbering: of the twelve, the one whose locants are lowest.
  RingCodes best{};
  Locants best_locants{};
  for (std::size_t index = 1; index <= CandidateCount; ++index) {
    RingCodes numbered;
    for (std::size_t l = 1; l <= RingSize; ++l) numbered[l] = ring[LocantPositions[index][l]];
    const Locants seq = LocantsOf(plan, numbered);
    if (index == 1 || seq < best_locants) {
      best = numbered;
      best_locants = seq;
    }
  }
  Compound.Canonical = best;

  NameText& name = Compound.CorrectName;
  name.Clear();
  for (std::size_t k = 0; k < plan.kinds; ++k) {
    const SubstituentCode code = plan.cited[k];
    if (!name.empty()) name.Append(NameHyphen);
    if (plan.total > 1 && count[code] < RingSize) {
      AppendLocants(name, best, code);
      name.Append(NameHyphen);
    }
    name.Append(MultiplierPrefix[count[code]]);
    name.Append(Prefix(rules, code));
  }
  switch (plan.kind) {
    case ParentKind::Benzene:
      name.Append("benzene");
      break;
    case ParentKind::Retained:
      name.Append(SubstituentTable[plan.parent].ParentName);
      break;
    case ParentKind::Multiplied: {
      name.Append("benzene");
      if (count[plan.parent] < RingSize) {
        name.Append(NameHyphen);
        AppendLocants(name, best, plan.parent);
        name.Append(NameHyphen);
      }
      // The final "a" of a multiplier goes before a suffix that starts with a vowel:
      // "tetrol", "hexamine".
      const std::string_view suffix = SuffixOf[plan.parent];
      std::string_view multiplier = MultiplierPrefix[count[plan.parent]];
      if (multiplier.ends_with('a') &&
          std::string_view("aeiou").find(suffix[0]) != std::string_view::npos) {
        multiplier.remove_suffix(1);
      }
      name.Append(multiplier);
      name.Append(suffix);
      break;
    }
    case ParentKind::Xylene:
      AppendLocants(name, best, plan.parent);
      name.Append(NameHyphen);
      name.Append("xylene");
      break;
  }
}

}  // namespace cyclonym
