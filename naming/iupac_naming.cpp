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

}  // namespace

void NameCompoundByIupacRules(const IupacRules& rules) {
  const RingCodes& ring = Compound.Ring;
  OneBased<std::uint8_t, SubstituentKinds> count{};
  for (SubstituentCode code : ring) ++count[code];
  const std::size_t total = RingSize - count[CodeHydrogen];

  // The parent, and the group it expresses.
  ParentKind kind = ParentKind::Benzene;
  SubstituentCode parent = CodeHydrogen;
  for (SubstituentCode suffix : SuffixSeniority) {
    if (count[suffix] > 0) {
      parent = suffix;
      kind = count[suffix] == 1 ? ParentKind::Retained : ParentKind::Multiplied;
      break;
    }
  }
  if (parent == CodeHydrogen) {
    const unsigned hydrocarbon = count[4] + count[CodeVinyl] + count[CodeMethyl];
    if (rules.xylene && count[CodeMethyl] == 2 && total == 2) {
      parent = CodeMethyl;
      kind = ParentKind::Xylene;
    } else if (hydrocarbon == 1 && (rules.substituted_hydrocarbon_parent || total == 1)) {
      for (SubstituentCode code : {SubstituentCode{4}, CodeVinyl, CodeMethyl}) {
        if (count[code] == 1 && rules.hydrocarbon_parent[code]) {
          parent = code;
          kind = ParentKind::Retained;
        }
      }
    }
  }

  // The kinds cited as prefixes, in alphabetical order of their prefixes.
  std::array<SubstituentCode, SubstituentKinds> cited{};
  std::size_t kinds = 0;
  for (SubstituentCode code = 1; code < CodeHydrogen; ++code) {
    if (count[code] > 0 && code != parent) cited[kinds++] = code;
  }
  std::sort(
      cited.begin(), cited.begin() + static_cast<std::ptrdiff_t>(kinds),
      [&](SubstituentCode a, SubstituentCode b) { return Prefix(rules, a) < Prefix(rules, b); });

  // The numbering: of the twelve, the one whose locants are lowest, compared first for the
  // parent's groups, then for all prefixes as one set, then in citation order. Each part
  // has the same length for every candidate, so one sequence compares them all.
  using Locants = std::array<std::uint8_t, 3 * RingSize>;
  auto locants_of = [&](const RingCodes& numbered) {
    Locants seq{};
    std::size_t n = 0;
    if (kind != ParentKind::Benzene) {
      for (std::size_t l = 1; l <= RingSize; ++l) {
        if (numbered[l] == parent) seq[n++] = static_cast<std::uint8_t>(l);
      }
    }
    for (std::size_t l = 1; l <= RingSize; ++l) {
      if (IsSubstituted(numbered[l]) && (kind == ParentKind::Benzene || numbered[l] != parent)) {
        seq[n++] = static_cast<std::uint8_t>(l);
      }
    }
    for (std::size_t k = 0; k < kinds; ++k) {
      for (std::size_t l = 1; l <= RingSize; ++l) {
        if (numbered[l] == cited[k]) seq[n++] = static_cast<std::uint8_t>(l);
      }
    }
    return seq;
  };
  RingCodes best{};
  Locants best_locants{};
  for (std::size_t index = 1; index <= CandidateCount; ++index) {
    RingCodes numbered;
    for (std::size_t l = 1; l <= RingSize; ++l) numbered[l] = ring[LocantPositions[index][l]];
    const Locants seq = locants_of(numbered);
    if (index == 1 || seq < best_locants) {
      best = numbered;
      best_locants = seq;
    }
  }
  Compound.Canonical = best;

  NameText& name = Compound.CorrectName;
  name.Clear();
  for (std::size_t k = 0; k < kinds; ++k) {
    const SubstituentCode code = cited[k];
    if (!name.empty()) name.Append(NameHyphen);
    if (total > 1 && count[code] < RingSize) {
      AppendLocants(name, best, code);
      name.Append(NameHyphen);
    }
    name.Append(MultiplierPrefix[count[code]]);
    name.Append(Prefix(rules, code));
  }
  switch (kind) {
    case ParentKind::Benzene:
      name.Append("benzene");
      break;
    case ParentKind::Retained:
      name.Append(SubstituentTable[parent].ParentName);
      break;
    case ParentKind::Multiplied: {
      name.Append("benzene");
      if (count[parent] < RingSize) {
        name.Append(NameHyphen);
        AppendLocants(name, best, parent);
        name.Append(NameHyphen);
      }
      // The final "a" of a multiplier goes before a suffix that starts with a vowel:
      // "tetrol", "hexamine".
      const std::string_view suffix = SuffixOf[parent];
      std::string_view multiplier = MultiplierPrefix[count[parent]];
      if (multiplier.ends_with('a') &&
          std::string_view("aeiou").find(suffix[0]) != std::string_view::npos) {
        multiplier.remove_suffix(1);
      }
      name.Append(multiplier);
      name.Append(suffix);
      break;
    }
    case ParentKind::Xylene:
      AppendLocants(name, best, parent);
      name.Append(NameHyphen);
      name.Append("xylene");
      break;
  }
}

}  // namespace cyclonym
