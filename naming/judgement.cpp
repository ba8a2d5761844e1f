#include "naming/judgement.h"

#include <algorithm>
#include <array>

#include "naming/name_reader.h"
#include "naming/naming.h"

namespace cyclonym {
namespace {

// The help topics that explain the rules, by their titles in the help file.
constexpr std::string_view UsingTheProgram = " See Help: Using the program.";
constexpr std::string_view NamingTheCompound = " See Help: Naming the compound.";
constexpr std::string_view TheRedrawnRing = " See Help: The redrawn ring.";

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) c = Lower(c);
  return lowered;
}

// The text in small letters without blanks, hyphens and commas.
std::string Squeezed(std::string_view text) {
  std::string squeezed;
  squeezed.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '-' && c != ',') squeezed.push_back(Lower(c));
  }
  return squeezed;
}

bool Contains(std::string_view text, std::string_view part) {
  return Lowered(text).find(Lowered(part)) != std::string::npos;
}

bool IsPrintableAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// The same molecule: the typed ring, by its locants, is a rotation or a mirror image of
// the ring by the program's locants.
bool SameMolecule(const RingCodes& a, const RingCodes& b) {
  for (std::size_t index = 1; index <= CandidateCount; ++index) {
    bool same = true;
    for (std::size_t locant = 1; locant <= RingSize && same; ++locant) {
      same = a[LocantPositions[index][locant]] == b[locant];
    }
    if (same) return true;
  }
  return false;
}

bool SameGroups(const RingCodes& a, const RingCodes& b) {
  RingCodes x = a, y = b;
  std::sort(x.begin(), x.end());
  std::sort(y.begin(), y.end());
  return x == y;
}

// The weighted locant sum of a ring by locant, as the numbering weighs it.
unsigned Weight(const RingCodes& ring) {
  unsigned weight = 0;
  for (std::size_t locant = 1; locant <= RingSize; ++locant) {
    weight += static_cast<unsigned>(CodeHydrogen - ring[locant]) * static_cast<unsigned>(locant);
  }
  return weight;
}

// Whether the substituted locants of a are lower than those of b at the first point of
// difference, the way current IUPAC recommendations choose a numbering.
bool LowerLocants(const RingCodes& a, const RingCodes& b) {
  std::array<std::size_t, RingSize> la{}, lb{};
  std::size_t na = 0, nb = 0;
  for (std::size_t locant = 1; locant <= RingSize; ++locant) {
    if (IsSubstituted(a[locant])) la[na++] = locant;
    if (IsSubstituted(b[locant])) lb[nb++] = locant;
  }
  for (std::size_t k = 0; k < std::min(na, nb); ++k) {
    if (la[k] != lb[k]) return la[k] < lb[k];
  }
  return false;
}

// The rank for the parent by current IUPAC recommendations, among the groups that can be
// a suffix there: acid, nitrile, aldehyde, alcohol, amine. The others never are.
int IupacRank(SubstituentCode group) {
  switch (group) {
    case 1:
      return 1;  // COOH
    case 6:
      return 2;  // CN
    case 2:
      return 3;  // CHO
    case 3:
      return 4;  // OH
    case 5:
      return 5;  // NH2
    default:
      return 99;
  }
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }
std::string Formula(SubstituentCode group) { return std::string(SubstituentTable[group].Formula); }

std::string TypingSentence(std::string_view typed, std::string_view name) {
  if (Lowered(typed) == name) {
    return std::string("Only the letter case differs: the drill writes names in small letters.") +
           std::string(UsingTheProgram);
  }
  const bool capitals =
      std::any_of(typed.begin(), typed.end(), [](char c) { return c != Lower(c); });
  return std::string(
             "Only the writing differs: commas between locants (\"1,3\"), a hyphen after the "
             "locants and between prefixes, and no blanks but the one inside a parent name that "
             "has one") +
         (capitals ? "; and small letters." : ".") + std::string(UsingTheProgram);
}

Judgement Unreadable(std::string_view typed, const NameReading& reading, std::string_view name) {
  if (typed.find_first_not_of(" \t-,") == std::string_view::npos) {
    return {Verdict::Unreadable,
            "The answer is empty: type the name of the compound." + std::string(UsingTheProgram)};
  }
  const std::string_view there = typed.substr(reading.position, reading.length);
  auto sentence = [&](bool quote, bool nearest) {
    std::string s =
        "The name cannot be read from character " + std::to_string(reading.position + 1) + " on";
    if (quote) s += " (" + Quoted(there) + ")";
    s += ": " + reading.reason + ".";
    if (nearest) s += " Did you mean " + Quoted(reading.nearest) + "?";
    return s + std::string(NamingTheCompound);
  };
  // Neither the word that the student typed nor the one suggested may give the answer away.
  bool quote = !there.empty() && there.size() <= 32 && IsPrintableAscii(there);
  bool nearest = !reading.nearest.empty();
  std::string s = sentence(quote, nearest);
  if (Contains(s, name)) s = sentence(quote, nearest = false);
  if (Contains(s, name)) s = sentence(false, false);
  return {Verdict::Unreadable, s};
}

Judgement OtherCompound(const NameReading& reading, const RingCodes& canonical,
                        std::string_view name) {
  PlaceRing(reading.ring);
  NameCompound();
  const std::string other(Compound.CorrectName.view());
  std::string sentence = SameGroups(reading.ring, canonical)
                             ? "That name is of another compound: its groups stand in other "
                               "places than in the drawing."
                             : "That name is of another compound, with other groups than the "
                               "drawing.";
  // The other compound's name is left out where it holds this one's whole ("2-methylphenol"
  // beside "phenol"), which it would give away.
  if (!Contains(other, name)) sentence += " By the drill's rules it is " + Quoted(other) + ".";
  return {Verdict::OtherCompound, sentence + std::string(NamingTheCompound)};
}

bool SameForm(const NameReading& typed, const NameReading& drill) {
  if (typed.parent_form != drill.parent_form || typed.parent != drill.parent ||
      typed.ortho_meta_para || typed.prefix_count != drill.prefix_count) {
    return false;
  }
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    const PrefixReading& t = typed.prefixes[k];
    if (t.other_word) return false;
    const auto d = std::find_if(drill.prefixes.begin(), drill.prefixes.begin() + drill.prefix_count,
                                [&](const PrefixReading& p) { return p.group == t.group; });
    if (d == drill.prefixes.begin() + drill.prefix_count || d->count != t.count) return false;
  }
  return true;
}

bool SameLocants(const NameReading& typed, const NameReading& drill) {
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    const PrefixReading& t = typed.prefixes[k];
    for (std::size_t j = 0; j < drill.prefix_count; ++j) {
      const PrefixReading& d = drill.prefixes[j];
      if (d.group == t.group && (d.locants != t.locants || d.cited != t.cited)) return false;
    }
  }
  return true;
}

std::string OrderSentence(const NameReading& typed) {
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    if (!typed.prefixes[k].ascending) {
      return "The locants are right, but write the locants of each prefix in increasing "
             "order, and the prefixes in alphabetical order." +
             std::string(NamingTheCompound);
    }
  }
  return "The locants are right, but the prefixes go in alphabetical order (a multiplier "
         "such as di or tri does not count)." +
         std::string(NamingTheCompound);
}

// Whether the typed numbering a is the one current IUPAC recommendations would rather take
// than the drill's b: lower locants at the first point of difference, or with the same
// locants the lower ones for the prefix cited first in alphabetical order.
bool IupacPrefers(const RingCodes& a, const RingCodes& b) {
  if (LowerLocants(a, b)) return true;
  if (LowerLocants(b, a)) return false;
  for (std::size_t place = 1; place < SubstituentKinds; ++place) {
    const SubstituentCode group = AlphabeticalOrder[place];
    for (std::size_t locant = 1; locant <= RingSize; ++locant) {
      if ((a[locant] == group) != (b[locant] == group)) return a[locant] == group;
    }
  }
  return false;
}

std::string NumberingSentence(const NameReading& typed, const RingCodes& canonical,
                              SubstituentCode principal) {
  if (CountGroups(typed) == 1) {
    return "A ring with only one group takes no locant." + std::string(NamingTheCompound);
  }
  const bool principal_first = typed.ring[1] == principal;
  if (principal_first && Weight(typed.ring) == Weight(canonical)) {
    return "Your numbering has the same weighted sum as the drill's. On a tie the drill "
           "takes the numbering that runs clockwise on the screen, then the one that starts "
           "first counting clockwise from the upper right." +
           std::string(NamingTheCompound);
  }
  if (IupacPrefers(typed.ring, canonical)) {
    return std::string(principal_first
                           ? "Your numbering gives the lowest locants, as current IUPAC "
                             "recommendations number a ring; the drill instead takes the "
                             "numbering with the smallest weighted sum, which puts the groups "
                             "highest in its table at the lowest locants."
                           : "Your numbering gives the lowest locants, as current IUPAC "
                             "recommendations number a ring; the drill instead gives locant 1 "
                             "to its principal group, the one highest in its table.") +
           std::string(NamingTheCompound);
  }
  if (!principal_first) {
    return "Locant 1 belongs to the principal group, the one highest in the drill's table; "
           "the other locants follow from it." +
           std::string(NamingTheCompound);
  }
  return "The drill numbers the ring the way that gives the smallest weighted sum of locants, "
         "and yours gives a larger one; Redraw shows the drill's numbering." +
         std::string(TheRedrawnRing);
}

std::string OtherNameSentence(const NameReading& typed, SubstituentCode principal) {
  if (typed.parent != CodeHydrogen && typed.parent != principal) {
    if (IupacRank(typed.parent) < IupacRank(principal)) {
      return "Current IUPAC recommendations rank " + Formula(typed.parent) + " above " +
             Formula(principal) +
             " for the parent name, as your name does; the drill takes the parent name from "
             "the group highest in its own table." +
             std::string(NamingTheCompound);
    }
    return "The parent name comes from the principal group, the one highest in the drill's "
           "table, and your name takes it from another group." +
           std::string(NamingTheCompound);
  }
  if (typed.parent_form == ParentForm::Trivial) {
    return "The drill does not use trivial names such as cresol, toluidine, anisidine or "
           "xylene; it names these compounds with the parent names of its table and prefixes." +
           std::string(NamingTheCompound);
  }
  if (typed.parent == CodeHydrogen && ParentExpressesGroup(principal)) {
    return "Your name is built on benzene, as current IUPAC recommendations build some names; "
           "the drill builds it on the parent name of the principal group from its table." +
           std::string(NamingTheCompound);
  }
  if (typed.parent_form == ParentForm::Systematic) {
    return "Your name uses a systematic parent name of current IUPAC recommendations; the drill "
           "uses the traditional parent names of its table." +
           std::string(NamingTheCompound);
  }
  if (typed.ortho_meta_para) {
    return "The drill gives the places of groups as locant numbers, not as o-, m- or p-." +
           std::string(NamingTheCompound);
  }
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    if (!typed.prefixes[k].other_word) continue;
    if (typed.prefixes[k].group == 2) {
      return "Current IUPAC recommendations call CHO \"formyl\" as a prefix, as you did; the "
             "drill's names call it \"methanoyl\"." +
             std::string(NamingTheCompound);
    }
    return "Current IUPAC recommendations call CH=CH2 \"ethenyl\", as you did; the drill's "
           "names call it \"vinyl\"." +
           std::string(NamingTheCompound);
  }
  return "This is another name of the same compound, in a form the drill does not use." +
         std::string(NamingTheCompound);
}

Judgement Judge(std::string_view typed, std::string_view name, const RingCodes& canonical,
                SubstituentCode principal) {
  if (typed == name) return {Verdict::Correct, "The name is correct."};
  if (Squeezed(typed) == Squeezed(name)) return {Verdict::Typing, TypingSentence(typed, name)};

  const NameReading reading = ReadName(typed);
  if (reading.outcome == ReadOutcome::Refused) return Unreadable(typed, reading, name);
  if (reading.outcome == ReadOutcome::Incomplete) {
    return {Verdict::Incomplete, "The name reads, but " + reading.reason +
                                     ", so that it names exactly one compound." +
                                     std::string(NamingTheCompound)};
  }
  if (!SameMolecule(reading.ring, canonical)) return OtherCompound(reading, canonical, name);

  const NameReading drill = ReadName(name);
  if (SameForm(reading, drill)) {
    if (SameLocants(reading, drill)) return {Verdict::Order, OrderSentence(reading)};
    return {Verdict::Numbering, NumberingSentence(reading, canonical, principal)};
  }
  return {Verdict::OtherName, OtherNameSentence(reading, principal)};
}

}  // namespace

std::string_view VerdictName(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct:
      return "correct";
    case Verdict::Typing:
      return "typing";
    case Verdict::Order:
      return "order";
    case Verdict::Numbering:
      return "numbering";
    case Verdict::OtherName:
      return "other-name";
    case Verdict::OtherCompound:
      return "other-compound";
    case Verdict::Incomplete:
      return "incomplete";
    case Verdict::Unreadable:
      return "unreadable";
  }
  return "unreadable";
}

Judgement JudgeAnswer(const RingCodes& ring, std::string_view typed, AnswerKey key) {
  const CompoundRecord saved = Compound;
  PlaceRing(ring);
  NameCompoundBy(key);
  const NameText name = Compound.CorrectName;
  const RingCodes canonical = Compound.Canonical;
  const SubstituentCode principal = Compound.Principal;
  Judgement judgement = Judge(typed, name.view(), canonical, principal);
  Compound = saved;
  return judgement;
}

}  // namespace cyclonym
