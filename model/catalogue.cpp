// The catalogue is constant data; what can be checked about it is checked here, when the
// program is compiled, so that a mistyped table never reaches a student.
#include "model/catalogue.h"

namespace cyclonym {
namespace {

constexpr bool TextBoundsHold() {
  for (SubstituentCode c = 1; c <= SubstituentKinds; ++c) {
    const Substituent& s = SubstituentTable[c];
    if (s.Formula.empty() || s.Formula.size() > LabelLength) return false;
    if (s.FormulaLeft.size() != LabelLength) return false;
    if (s.Prefix.size() > PrefixLength || s.ParentName.size() > PrefixLength) return false;
    if ((c == CodeHydrogen) != s.Prefix.empty()) return false;
  }
  for (std::string_view m : MultiplierPrefix) {
    if (m.size() > MultiplierLength) return false;
  }
  return true;
}

// AlphabeticalOrder is stored, not computed; it must be the byte-wise order of the
// prefixes, visit every substituent once, and end with hydrogen.
constexpr bool AlphabeticalOrderIsSorted() {
  bool seen[SubstituentKinds + 1] = {};
  for (std::size_t place = 1; place <= SubstituentKinds; ++place) {
    SubstituentCode code = AlphabeticalOrder[place];
    if (code < 1 || code > SubstituentKinds || seen[code]) return false;
    seen[code] = true;
    if (place >= 2 && place <= 13 &&
        !(SubstituentTable[AlphabeticalOrder[place - 1]].Prefix < SubstituentTable[code].Prefix)) {
      return false;
    }
  }
  return AlphabeticalOrder[SubstituentKinds] == CodeHydrogen;
}

constexpr bool FormulasAreDistinct() {
  for (SubstituentCode c = 1; c <= SubstituentKinds; ++c) {
    if (CodeForFormula(SubstituentTable[c].Formula) != c) return false;
  }
  return true;
}

static_assert(TextBoundsHold());
static_assert(AlphabeticalOrderIsSorted());
static_assert(FormulasAreDistinct());

constexpr OneBased<OneBased<LabelText, SubstituentKinds>, RingSize> MakeLabelTexts() {
  OneBased<OneBased<LabelText, SubstituentKinds>, RingSize> table{};
  for (std::size_t p = 1; p <= RingSize; ++p) {
    for (SubstituentCode c = 1; c <= SubstituentKinds; ++c) table[p][c] = LabelFor(p, c);
  }
  return table;
}

}  // namespace

constinit const OneBased<OneBased<LabelText, SubstituentKinds>, RingSize> LabelTexts =
    MakeLabelTexts();

}  // namespace cyclonym
