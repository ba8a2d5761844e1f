// The record's labels must always match its ring, or the drawing would show one compound
// while the name describes another.
#include "model/compound.h"

#include <gtest/gtest.h>

#include "tests/support/rings.h"

namespace cyclonym {
namespace {

using testing::RingOf;

TEST(Compound, PlaceRingSetsLabelsPrincipalAndClearsCanonical) {
  Compound.Canonical = RingOf("COOH,COOH,COOH,COOH,COOH,COOH");
  PlaceRing(RingOf("I,OH,H,Cl,CH=CH2,H"));

  EXPECT_EQ(Compound.Ring, RingOf("I,OH,H,Cl,CH=CH2,H"));
  const std::string_view labels[] = {"I", "OH", "H", "    Cl", "H2C=CH", "H"};
  for (std::size_t p = 1; p <= RingSize; ++p) {
    EXPECT_EQ(Compound.Labels[p], labels[p - 1]) << "position " << p;
  }
  EXPECT_EQ(Compound.Principal, 3) << "OH is the lowest code on the ring";
  EXPECT_EQ(Compound.Canonical, RingOf("H,H,H,H,H,H"));
}

TEST(Compound, CountsAndLowestCode) {
  PlaceRing(RingOf("H,H,H,H,H,H"));
  EXPECT_EQ(Compound.Principal, CodeHydrogen);
  EXPECT_EQ(CountSubstituents(Compound.Ring), 0u);
  EXPECT_EQ(Compound.Labels[4], "     H");

  PlaceRing(RingOf("NO2,NO2,H,NO2,NO2,H"));
  EXPECT_EQ(LowestCode(), 9);
  EXPECT_EQ(CountSubstituents(Compound.Ring), 4u);
}

}  // namespace
}  // namespace cyclonym
