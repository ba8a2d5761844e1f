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
    EXPECT_EQ(s.Prefix, row.prefix);
    EXPECT_EQ(s.ParentName, row.parent);
    // A group is what has a prefix; its parent holds it unless the parent is plain benzene.
    EXPECT_EQ(IsSubstituted(row.code), !row.prefix.empty());
    EXPECT_EQ(ParentExpressesGroup(row.code), !row.parent.empty() && row.parent != "benzene");
  }
  // Each formula finding its own code, the left labels' width and the alphabetical order
  // of the prefixes are checked when the program is compiled (catalogue.cpp).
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
}

}  // namespace
}  // namespace cyclonym
