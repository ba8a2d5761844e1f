#include "naming/judgement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "naming/accepted_names.h"
#include "naming/iupac_naming.h"
#include "naming/judgement_sentences.h"
#include "naming/name_reader.h"
#include "naming/naming.h"
#include "text/text.h"
#include "text/typography.h"

namespace cyclonym {
namespace {

using K = ReasonKind;

Reason Because(ReasonKind kind, SubstituentCode group = CodeHydrogen,
               SubstituentCode other = CodeHydrogen) {
  Reason reason;
  reason.kind = kind;
  reason.group = group;
  reason.other = other;
  return reason;
}

const IupacRules& IupacRulesOf(AnswerKey key) {
  return RowOf(key).iupac != nullptr ? *RowOf(key).iupac : GeneralIupacRules;
}

// What the judgement compares an answer with: the key's name of the compound on the screen
// and its numbering, and the other names the key accepts.
struct Expected {
  AnswerKey key;
  RingCodes ring;                    // as drawn
  std::string_view name;             // the key's name
  RingCodes canonical;               // the ring by the locants of the key's name
  SubstituentCode principal;         // the lowest code on the ring, the drill's principal group
  const AcceptedNameList* accepted;  // the key's name first
  const IupacRules* rules;           // the IUPAC engine's data of the name; none for the drill's
};

// What a slip of writing may add, leave out or put in place of another: a blank, a tab, a
// hyphen or a comma.
constexpr bool IsWritingMark(char c) { return c == ' ' || c == '\t' || c == '-' || c == ','; }

// Whether two texts are the same in small letters without blanks, hyphens and commas,
// compared without making either.
bool SameSqueezed(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (true) {
    while (i < a.size() && IsWritingMark(a[i])) ++i;
    while (j < b.size() && IsWritingMark(b[j])) ++j;
    if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
    if (LowerAscii(a[i++]) != LowerAscii(b[j++])) return false;
  }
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
unsigned Weight(const RingCodes& ring) { return CandidateWeight(ring, 1); }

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
std::size_t IupacRank(SubstituentCode group) {
  const auto* at = std::find(SuffixSeniority.begin(), SuffixSeniority.end(), group);
  return static_cast<std::size_t>(at - SuffixSeniority.begin());
}

// The typed word from byte at on, past the blanks, hyphens and commas before it, as it
// reads: at most 24 letters and digits, or empty.
std::string WordAt(std::string_view typed, std::size_t at) {
  std::string folded_buffer;
  const std::string_view rest = FoldTypography(typed.substr(at), folded_buffer);
  std::size_t begin = 0;
  while (begin < rest.size() && IsWritingMark(rest[begin])) ++begin;
  std::size_t end = begin;
  while (end < rest.size() && end - begin < 24 &&
         ((LowerAscii(rest[end]) >= 'a' && LowerAscii(rest[end]) <= 'z') ||
          (rest[end] >= '0' && rest[end] <= '9'))) {
    ++end;
  }
  return std::string(rest.substr(begin, end - begin));
}

// The first difference of an answer whose letters and digits are the key's name's, but for
// their case: the typed text is walked character by character beside the name, each
// character in the form it reads as, and every character that is not the name's own, as
// the keyboard types it, is a difference. The reason names the first and counts them all.
// REQUIRES: SameSqueezed(the folded answer, name).
Reason Typing(std::string_view typed, std::string_view name, const Expected& expected) {
  Reason first;
  std::size_t first_word_at = 0;
  std::size_t count = 0;
  auto note = [&](ReasonKind kind, std::size_t character_index, std::size_t word_at,
                  std::string character, std::string instead) {
    if (count++ > 0) return;
    first.kind = kind;
    first.position = character_index + 1;
    first.character = std::move(character);
    first.instead = std::move(instead);
    first_word_at = word_at;
  };

  std::size_t j = 0;          // in name
  std::size_t character = 0;  // the typed characters before at
  for (std::size_t at = 0, length = 0; at < typed.size(); at += length, ++character) {
    const char32_t code = DecodeCharacter(typed, at, length);
    const TypographicForm* form = code >= 0x80 ? TypographicFormOf(code) : nullptr;
    const std::string_view reads =
        form != nullptr ? AsciiOf(*form, code) : typed.substr(at, length);
    // How the character compares: it stands for something of the name (kind and what the
    // name has there), or it is one too many.
    bool differs = form != nullptr;
    bool stands_for_something = false;
    ReasonKind kind = K::TypographicCharacter;
    std::string instead;
    for (std::size_t k = 0; k < reads.size();) {
      const char f = reads[k];
      const bool more = j < name.size();
      const char n = more ? name[j] : '\0';
      if (more && LowerAscii(f) == n) {
        if (f != n && form == nullptr) kind = K::CapitalLetter;
        differs = differs || f != n;
      } else if (more && IsWritingMark(f) && IsWritingMark(n)) {
        if (form == nullptr) kind = K::OtherSeparator;
        differs = true;
      } else if (IsWritingMark(f)) {
        differs = true;
        ++k;
        continue;
      } else if (more && IsWritingMark(n)) {
        // The name has a mark before this character that the answer leaves out.
        note(K::MissingCharacter, character, at, TextInWords(name.substr(j, 1)),
             TextInWords(name.substr(j, 1)));
        ++j;
        continue;
      } else {
        differs = true;  // no slip of writing; the squeezed texts would differ
      }
      stands_for_something = true;
      if (more) instead += n;
      ++k;
      ++j;
    }
    if (!differs) continue;
    if (stands_for_something) {
      note(kind, character, at + length, CharacterInWords(code), TextInWords(instead));
    } else {
      note(K::ExtraCharacter, character, at + length, CharacterInWords(code), {});
    }
  }
  first.count = count;
  if (first.kind == K::ExtraCharacter || first.kind == K::MissingCharacter) {
    const std::string word = WordAt(typed, first_word_at);
    if (!word.empty()) first.quoted = InQuotes(word);
    // The word next to the place may not be the whole name ("phenol" in " phenol").
    if (ContainsIgnoringAsciiCase(Sentence(first, expected.key), expected.name)) {
      first.quoted.clear();
    }
  }
  return first;
}

// typed: the answer as typed; folded: as it reads (FoldTypography).
Reason Unreadable(std::string_view typed, std::string_view folded, const NameReading& reading,
                  const Expected& expected) {
  if (folded.find_first_not_of(" \t-,") == std::string_view::npos) return Because(K::Empty);
  std::string buffer;
  const std::string_view there =
      FoldTypography(typed.substr(reading.position, reading.length), buffer);
  Reason reason = Because(K::CannotRead);
  reason.position = CharactersBefore(typed, reading.position) + 1;
  reason.text = reading.reason;
  // Neither the word that the student typed nor the one suggested may give the answer away.
  if (!there.empty() && there.size() <= 32 && IsPrintableAscii(there)) {
    reason.quoted = InQuotes(there);
  }
  if (!reading.nearest.empty()) reason.nearest = InQuotes(reading.nearest);
  auto gives_away = [&] {
    return ContainsIgnoringAsciiCase(Sentence(reason, expected.key), expected.name);
  };
  if (gives_away()) reason.nearest.clear();
  if (gives_away()) reason.quoted.clear();
  return reason;
}

// folded: the answer as it reads.
Reason OtherCompound(std::string_view folded, const NameReading& reading,
                     const Expected& expected) {
  const NameText other = NameRing(reading.ring, expected.key).name;
  const bool places = SameGroups(reading.ring, expected.canonical);
  // An answer that is the other compound's name by the key, as the key writes it, is told
  // so; its own text is not quoted back to it as news.
  if (other.view() == folded) {
    return Because(places ? K::OtherPlacesWellNamed : K::OtherGroupsWellNamed);
  }
  Reason reason = Because(places ? K::OtherPlaces : K::OtherGroups);
  // The other compound's name is left out where it holds this one's whole ("2-methylphenol"
  // beside "phenol"), which it would give away.
  if (!ContainsIgnoringAsciiCase(other.view(), expected.name)) reason.text = InQuotes(other.view());
  return reason;
}

// Whether the typed name has the parent and the prefixes of the key's name, in its words
// and forms, so that it can differ from it only in their order or their locants.
bool SameForm(const NameReading& typed, const NameReading& want) {
  if (typed.parent_form != want.parent_form || typed.parent != want.parent ||
      (typed.parent_form == ParentForm::Trivial && typed.parent_word != want.parent_word) ||
      typed.inverted != want.inverted || typed.repeated_prefix != want.repeated_prefix ||
      typed.prefix_in_parent != want.prefix_in_parent ||
      typed.suffix_other_word != want.suffix_other_word || typed.ortho_meta_para ||
      typed.prefix_count != want.prefix_count ||
      typed.elided_multiplier != want.elided_multiplier ||
      (typed.suffix_locants == SuffixLocants::Before) !=
          (want.suffix_locants == SuffixLocants::Before)) {
    return false;
  }
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    const PrefixReading& t = typed.prefixes[k];
    const auto d = std::find_if(want.prefixes.begin(), want.prefixes.begin() + want.prefix_count,
                                [&](const PrefixReading& p) { return p.group == t.group; });
    if (d == want.prefixes.begin() + want.prefix_count || d->count != t.count ||
        d->other_word != t.other_word) {
      return false;
    }
  }
  return true;
}

bool SameLocants(const NameReading& typed, const NameReading& want) {
  if (typed.parent_locants != want.parent_locants ||
      (typed.suffix_locants == SuffixLocants::None) !=
          (want.suffix_locants == SuffixLocants::None)) {
    return false;
  }
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    const PrefixReading& t = typed.prefixes[k];
    for (std::size_t j = 0; j < want.prefix_count; ++j) {
      const PrefixReading& d = want.prefixes[j];
      if (d.group == t.group && (d.locants != t.locants || d.cited != t.cited)) return false;
    }
  }
  return true;
}

// Whether, of two names of one form, the typed one cites its prefixes in another order
// than the key's, or the locants of one out of increasing order.
bool Reordered(const NameReading& typed, const NameReading& want) {
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    if (!typed.prefixes[k].ascending || typed.prefixes[k].group != want.prefixes[k].group) {
      return true;
    }
  }
  return false;
}

Reason Order(const NameReading& typed) {
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    if (!typed.prefixes[k].ascending) return Because(K::LocantsNotIncreasing);
  }
  return Because(K::PrefixesNotAlphabetical);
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

Reason DrillNumbering(const NameReading& typed, const RingCodes& canonical,
                      SubstituentCode principal) {
  if (CountGroups(typed) == 1) return Because(K::OneGroupNoLocant);
  const bool principal_first = typed.ring[1] == principal;
  if (principal_first && Weight(typed.ring) == Weight(canonical)) return Because(K::SameWeightTie);
  if (IupacPrefers(typed.ring, canonical)) {
    return Because(principal_first ? K::LowestLocantsNotWeight : K::LowestLocantsNotPrincipal);
  }
  if (!principal_first) return Because(K::PrincipalNotAtOne);
  return Because(K::LargerWeight);
}

// A reason whose text is the typed parent name, quoted: "catechol".
Reason ForParentWord(ReasonKind kind, const NameReading& typed) {
  Reason reason = Because(kind);
  reason.text = InQuotes(typed.parent_word);
  return reason;
}

// The forms of a complete name that no key writes, whichever the key: said first, since
// they are what the student sees of the name.
std::optional<Reason> NameForm(const NameReading& typed) {
  if (typed.inverted) return Because(K::InvertedName);
  if (typed.repeated_prefix) return Because(K::RepeatedPrefix);
  if (typed.prefix_in_parent) {
    return Because(K::PrefixInParent, typed.prefixes[typed.prefix_count - 1].group);
  }
  if (typed.parent_form == ParentForm::Phenyl) return ForParentWord(K::PhenylName, typed);
  return std::nullopt;
}

bool HasSuffixGroup(const RingCodes& ring) {
  return std::any_of(ring.begin(), ring.end(), [](SubstituentCode code) {
    return std::find(SuffixSeniority.begin(), SuffixSeniority.end(), code) != SuffixSeniority.end();
  });
}

Reason DrillOtherName(const NameReading& typed, SubstituentCode principal) {
  if (const auto form = NameForm(typed)) return *form;
  if (typed.parent != CodeHydrogen && typed.parent != principal) {
    if (IupacRank(typed.parent) < IupacRank(principal)) {
      return Because(K::ParentRankedHigher, typed.parent, principal);
    }
    return Because(K::ParentFromOtherGroup);
  }
  if (typed.parent_form == ParentForm::Trivial) return ForParentWord(K::TrivialName, typed);
  if (typed.parent == CodeHydrogen && ParentExpressesGroup(principal)) {
    return Because(HasSuffixGroup(typed.ring) ? K::SuffixGroupOnBenzene : K::BuiltOnBenzene);
  }
  if (typed.parent_form == ParentForm::Systematic) return Because(K::SystematicParent);
  if (typed.ortho_meta_para) return Because(K::OrthoMetaPara);
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    if (!typed.prefixes[k].other_word) continue;
    return Because(typed.prefixes[k].group == CodeAldehyde ? K::FormylWord : K::VinylWord);
  }
  return Because(K::FormNotUsed);
}

// The IUPAC keys' numbering of a name of the right compound, parent and prefixes.
Reason IupacNumbering(const NameReading& typed, const NameReading& want, const Expected& expected) {
  if (CountGroups(typed) == 1) return Because(K::OneGroupNoLocant);
  if (typed.ring == expected.canonical) {
    // The key's numbering, with locants written where it leaves them out, or the reverse.
    bool extra =
        typed.suffix_locants != SuffixLocants::None && want.suffix_locants == SuffixLocants::None;
    for (std::size_t k = 0; k < typed.prefix_count; ++k) {
      for (std::size_t j = 0; j < want.prefix_count; ++j) {
        extra = extra || (typed.prefixes[k].group == want.prefixes[j].group &&
                          typed.prefixes[k].cited && !want.prefixes[j].cited);
      }
    }
    return Because(extra ? K::NoLocantsHere : K::LocantsEverywhere);
  }
  const IupacRules& rules =
      expected.rules != nullptr ? *expected.rules : IupacRulesOf(expected.key);
  switch (FirstLocantRuleBetween(rules, typed.ring, expected.canonical)) {
    case LocantRule::ParentGroups:
      return Because(K::ParentGroupsLowest);
    case LocantRule::AllPrefixes:
      return Because(K::AllPrefixesLowest);
    case LocantRule::CitationOrder:
    case LocantRule::None:
      break;
  }
  return Because(K::FirstCitedLowest);
}

// Which of the key's rules the typed name, of the right compound but in another form than
// the key's name, breaks: the first of them.
Reason IupacOtherName(const NameReading& typed, const NameReading& want, const Expected& expected) {
  const bool pin = expected.key == AnswerKey::Pin;
  OneBased<std::uint8_t, SubstituentKinds> count{};
  for (SubstituentCode code : expected.canonical) ++count[code];
  SubstituentCode senior = CodeHydrogen;
  for (SubstituentCode group : SuffixSeniority) {
    if (count[group] > 0) {
      senior = group;
      break;
    }
  }
  const bool cites_senior =
      std::any_of(typed.prefixes.begin(), typed.prefixes.begin() + typed.prefix_count,
                  [&](const PrefixReading& p) { return p.group == senior; });

  if (const auto form = NameForm(typed)) return *form;
  if (typed.parent_form == ParentForm::Trivial &&
      (want.parent_form != ParentForm::Trivial || typed.parent_word != want.parent_word)) {
    if (senior != CodeHydrogen) return ForParentWord(K::TrivialNameWithSuffix, typed);
    if (typed.parent_word == ParentWord(CodeMethyl, ParentForm::Trivial)) {
      return Because(K::XyleneNotUsed);
    }
    return ForParentWord(K::TrivialHydrocarbonName, typed);
  }
  if (senior != CodeHydrogen) {
    if (typed.parent != senior) {
      if (IupacRank(typed.parent) < IupacRank(CodeHydrogen)) {
        return Because(K::ParentFromMostSenior, typed.parent, senior);
      }
      return Because(K::SeniorAsPrefix, senior);
    }
    if (cites_senior) return Because(K::SeniorAllInSuffix, senior);
    if (typed.parent_form != want.parent_form && want.parent_form == ParentForm::Drill) {
      return Because(K::RetainedParentForOne);
    }
  } else if (typed.parent != want.parent || typed.parent_form != want.parent_form) {
    if (want.parent_form == ParentForm::Benzene) {
      // The typed name takes anisole, styrene or toluene as its parent.
      if (pin && typed.parent == CodeVinyl) return Because(K::StyreneNeverPreferred);
      return Because(K::HydrocarbonParentNotHere);
    }
    if (want.parent_form == ParentForm::Trivial) return Because(K::XyleneForTwoMethyls);
    // The key's parent is the retained name of its hydrocarbon group.
    return Because(K::RetainedHydrocarbonParent);
  }
  if (typed.ortho_meta_para) return Because(K::OrthoMetaPara);
  for (std::size_t k = 0; k < typed.prefix_count; ++k) {
    const PrefixReading& t = typed.prefixes[k];
    const auto d = std::find_if(want.prefixes.begin(), want.prefixes.begin() + want.prefix_count,
                                [&](const PrefixReading& p) { return p.group == t.group; });
    if (d == want.prefixes.begin() + want.prefix_count || d->other_word == t.other_word) continue;
    return Because(t.group == CodeAldehyde ? K::FormylWord : K::VinylWord);
  }
  if (typed.suffix_other_word != want.suffix_other_word) return Because(K::CarboxaldehydeSuffix);
  if (typed.elided_multiplier != want.elided_multiplier) {
    return Because(K::MultiplierElision, want.parent);
  }
  if (typed.suffix_locants == SuffixLocants::Before) return Because(K::SuffixLocantsBefore);
  return Because(K::FormNotUsed);
}

// The verdict of a name read as the compound judged, and its reason, by comparing its form
// and locants with the key's name.
std::pair<Verdict, Reason> JudgeForm(const NameReading& reading, const Expected& key_name) {
  // Of the names the key accepts, the answer is compared with the one nearest its form: the
  // first of the same form, else the first with the same parent, else the key's own.
  Expected expected = key_name;
  NameReading want = ReadName(key_name.name);
  // The other names differ from the key's only in a parent of benzene or xylene, ethenyl,
  // or o-, m- and p-: a name with none of them is nearest the key's own.
  bool other_form = reading.parent_form == ParentForm::Benzene ||
                    reading.parent_form == ParentForm::Trivial || reading.ortho_meta_para;
  for (std::size_t k = 0; k < reading.prefix_count; ++k) {
    other_form =
        other_form || (reading.prefixes[k].group == CodeVinyl && reading.prefixes[k].other_word);
  }
  if (other_form && key_name.accepted->size() > 1 && !SameForm(reading, want)) {
    const AcceptedName* nearest = nullptr;
    NameReading nearest_reading;
    for (const AcceptedName& accepted : *key_name.accepted) {
      if (&accepted == &key_name.accepted->front()) continue;
      NameReading other = ReadName(accepted.name.view());
      if (SameForm(reading, other)) {
        nearest = &accepted;
        nearest_reading = other;
        break;
      }
      if (nearest == nullptr && other.parent == reading.parent &&
          other.parent_form == reading.parent_form && want.parent_form != reading.parent_form) {
        nearest = &accepted;
        nearest_reading = other;
      }
    }
    if (nearest != nullptr) {
      want = nearest_reading;
      expected.name = nearest->name.view();
      expected.canonical = nearest->numbering;
      expected.rules = nearest->rules;
    }
  }
  const bool drill = expected.key == AnswerKey::Drill;
  if (SameForm(reading, want)) {
    if (!SameLocants(reading, want)) {
      return {Verdict::Numbering,
              drill ? DrillNumbering(reading, expected.canonical, expected.principal)
                    : IupacNumbering(reading, want, expected)};
    }
    if (Reordered(reading, want)) return {Verdict::Order, Order(reading)};
    // The same parent, prefixes and locants, written in a way the reading does not tell
    // apart from the key's ("3-xylene" for "1,3-xylene").
    return {Verdict::OtherName, Because(K::FormNotUsed)};
  }
  return {Verdict::OtherName, drill ? DrillOtherName(reading, expected.principal)
                                    : IupacOtherName(reading, want, expected)};
}

// Whether the text is the drill's name of the compound as drawn one of the twelve ways: the
// drill names some compounds one way for one drawing and another way for another.
bool IsDrillName(std::string_view typed, const RingCodes& ring) {
  for (std::size_t index = 1; index <= CandidateCount; ++index) {
    if (NameRing(NumberedBy(ring, index)).name == typed) return true;
  }
  return false;
}

// The other keys by whose rules the typed text is exactly the compound's name, as bits
// 1 << AnswerKey.
unsigned OtherKeysNaming(std::string_view typed, const Expected& expected) {
  unsigned keys = 0;
  for (AnswerKey other : AnswerKeys) {
    if (other == expected.key) continue;
    // The IUPAC key accepts the preferred name, which the text then is not.
    if (expected.key == AnswerKey::Iupac && other == AnswerKey::Pin) continue;
    const bool same = other == AnswerKey::Drill ? IsDrillName(typed, expected.ring)
                                                : NameRing(expected.ring, other).name == typed;
    if (same) keys |= 1u << static_cast<unsigned>(other);
  }
  return keys;
}

// The ladder: the first verdict that holds, and why.
std::pair<Verdict, Reason> Judge(std::string_view typed, const Expected& expected) {
  const std::string_view name = expected.name;
  if (typed == name) return {Verdict::Correct, Because(K::Correct)};
  if (const AcceptedName* other = expected.accepted->Find(typed)) {
    // Right, in another name than the one the key prints, which the sentence gives.
    Reason reason = Because(other->preferred ? K::PreferredNameToo : K::GeneralNameToo);
    reason.text = InQuotes(name);
    for (const AcceptedName& accepted : *expected.accepted) {
      if (accepted.preferred && accepted.name != typed && accepted.name != name) {
        reason.preferred = InQuotes(accepted.name.view());
      }
    }
    return {Verdict::Correct, reason};
  }
  // A name pasted from a document is judged as it reads; only a name's exact text is
  // correct, so its typography is a slip of writing like a capital or a blank, of the name
  // the key accepts that it is nearest.
  std::string buffer;
  const std::string_view folded = FoldTypography(typed, buffer);
  for (const AcceptedName& accepted : *expected.accepted) {
    if (SameSqueezed(folded, accepted.name.view())) {
      return {Verdict::Typing, Typing(typed, accepted.name.view(), expected)};
    }
  }

  const NameReading reading = ReadName(typed);
  if (reading.outcome == ReadOutcome::Refused) {
    return {Verdict::Unreadable, Unreadable(typed, folded, reading, expected)};
  }
  if (reading.outcome == ReadOutcome::Incomplete) {
    Reason reason = Because(K::PlacesOpen);
    reason.text = reading.reason;
    return {Verdict::Incomplete, reason};
  }
  if (!SameMolecule(reading.ring, expected.canonical)) {
    return {Verdict::OtherCompound, OtherCompound(folded, reading, expected)};
  }

  auto judged = JudgeForm(reading, expected);
  // The compound's name by another key is said to be so, before what makes it differ. Under
  // the drill's key the drill's name of another drawing of the compound stays a numbering
  // of the drill's own, whatever else it is.
  judged.second.other_keys = OtherKeysNaming(folded, expected);
  if (judged.second.other_keys != 0) {
    const bool drills_own = expected.key == AnswerKey::Drill && IsDrillName(folded, expected.ring);
    if (!drills_own) judged.first = Verdict::OtherName;
  }
  return judged;
}

}  // namespace

std::string_view VerdictName(Verdict verdict) {
  return VerdictTable[static_cast<std::size_t>(verdict)].name;
}

std::string_view VerdictHeading(Verdict verdict) {
  return VerdictTable[static_cast<std::size_t>(verdict)].heading;
}

Judgement JudgeAnswer(const RingCodes& ring, std::string_view typed, AnswerKey key) {
  const AcceptedNameList accepted = AcceptedNames(ring, key);
  const AcceptedName& named = accepted.front();
  const Expected expected{
      key, ring, named.name.view(), named.numbering, LowestCodeOf(ring), &accepted, named.rules};
  auto [verdict, reason] = Judge(typed, expected);
  Judgement judgement{verdict, Sentence(reason, key), key, std::move(reason)};
  return judgement;
}

}  // namespace cyclonym
