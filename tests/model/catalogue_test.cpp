// The catalogue is what every name and every label is made of: a wrong character in it
// would make the program reject a right answer. These tests hold each text to the table
// the program is built from.
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace cyclonym {
namespace {

TEST(Catalogue, EveryRowHoldsItsTexts) {
  struct Row {
    SubstituentCode code;
    std::string_view formula, left, prefix, parent;
  };
  const Row rows[] = {
      {1, "COOH", "  HOOC", "carboxy", "benzoic acid"},
      {2, "CHO", "   OHC", "methanoyl", "benzaldehyde"},
      {3, "OH", "    HO", "hydroxy", "phenol"},
      {4, "OCH3", "  H3CO", "methoxy", "anisole"},
      {5, "NH2", "   H2N", "amino", "aniline"},
      {6, "CN", "    NC", "cyano", "benzonitrile"},
      {7, "CH=CH2", "H2C=CH", "vinyl", "styrene"},
      {8, "CH3", "   H3C", "methyl", "toluene"},
      {9, "NO2", "   O2N", "nitro", "benzene"},
      {10, "Br", "    Br", "bromo", "benzene"},
      {11, "Cl", "    Cl", "chloro", "benzene"},
      {12, "F", "     F", "fluoro", "benzene"},
      {13, "I", "     I", "iodo", "benzene"},
      {14, "H", "     H", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("code " + std::to_string(row.code));
    const Substituent& s = SubstituentTable[row.code];
    EXPECT_EQ(s.Formula, row.formula);
    EXPECT_EQ(s.FormulaLeft, row.left);
    EXPECT_EQ(s.FormulaLeft.size(), 6u) << "a left label must end where its bond ends";
    EXPECT_EQ(s.Prefix, row.prefix);
    EXPECT_EQ(s.ParentName, row.parent);
    EXPECT_EQ(IsSubstituted(row.code), row.code != CodeHydrogen);
    EXPECT_EQ(ParentExpressesGroup(row.code), row.code <= 8);
    EXPECT_EQ(CodeForFormula(row.formula), row.code);
  }
  EXPECT_EQ(CodeForFormula("NO3"), 0);
  EXPECT_EQ(CodeForFormula("cooh"), 0) << "formulas are matched exactly, case included";
  EXPECT_EQ(CodeForFormula(""), 0);
}

TEST(Catalogue, LabelForTakesTheLeftFormOnlyAtPositionsFourAndFive) {
  struct Case {
    std::size_t position;
    SubstituentCode code;
    std::string_view label;
  };
  const Case cases[] = {
      {4, 7, "H2C=CH"}, {1, 7, "CH=CH2"},  {5, 1, "  HOOC"}, {3, 1, "COOH"},
      {6, 14, "H"},     {4, 14, "     H"}, {2, 9, "NO2"},    {5, 9, "   O2N"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LabelFor(c.position, c.code), c.label)
        << "position " << c.position << ", code " << int(c.code);
  }
  for (std::size_t p = 1; p <= RingSize; ++p) {
    for (SubstituentCode code = 1; code <= SubstituentKinds; ++code) {
      bool left = p == 4 || p == 5;
      EXPECT_EQ(LabelFor(p, code),
                left ? SubstituentTable[code].FormulaLeft : SubstituentTable[code].Formula);
    }
  }
}

TEST(Catalogue, AlphabeticalOrderWalksThePrefixesInOrder) {
  const std::string_view expected[] = {"amino",  "bromo",   "carboxy", "chloro",    "cyano",
                                       "fluoro", "hydroxy", "iodo",    "methanoyl", "methoxy",
                                       "methyl", "nitro",   "vinyl"};
  bool seen[SubstituentKinds + 1] = {};
  for (std::size_t place = 1; place <= 13; ++place) {
    SubstituentCode code = AlphabeticalOrder[place];
    EXPECT_EQ(SubstituentTable[code].Prefix, expected[place - 1]) << "place " << place;
    EXPECT_FALSE(seen[code]) << "code " << int(code) << " visited twice";
    seen[code] = true;
  }
  EXPECT_EQ(AlphabeticalOrder[14], CodeHydrogen);
}

TEST(Catalogue, NamePieces) {
  const std::string_view multipliers[] = {"", "di", "tri", "tetra", "penta", "hexa"};
  for (std::size_t n = 1; n <= 6; ++n) {
    EXPECT_EQ(MultiplierPrefix[n], multipliers[n - 1]);
    EXPECT_EQ(LocantText[n], std::string(1, static_cast<char>('0' + n)));
  }
  EXPECT_EQ(LocantSeparator, ',');
  EXPECT_EQ(NameHyphen, '-');
}

}  // namespace
}  // namespace cyclonym
