// The generator decides what every student sees. These cases pin its placement rules
// draw by draw: a draw mapped to the wrong code, a forced group at the wrong place or drawn
// in the wrong order, a triple thinned that should stand, or a label that no longer
// matches its ring would each show compounds the program was never meant to make.
#include "model/generator.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/rings.h"
#include "tests/support/scripted_random.h"

namespace cyclonym {
namespace {

using testing::RingOf;
using testing::ScriptedRandom;
using testing::Text;

// The draw below 30 that gives a code; 13 (and any of 14 to 29) gives hydrogen.
std::uint32_t DrawFor(SubstituentCode code) { return code - 1u; }

void ExpectLabelsMatchRing() {
  for (std::size_t p = 1; p <= RingSize; ++p) {
    EXPECT_EQ(Compound.Labels[p], LabelFor(p, Compound.Ring[p])) << "position " << p;
  }
}

TEST(GenerateCompound, WorkedExamples) {
  const SubstituentCode H = CodeHydrogen;
  struct Case {
    std::vector<SubstituentCode> drawn;
    std::string_view result;
    SubstituentCode principal;
  };
  const Case cases[] = {
      {{3, 9, 1, H, H, 8}, "OH,H,COOH,H,H,CH3", 1},           // 2 cleared by 1, 2, 3
      {{10, 11, H, H, H, 12}, "Br,Cl,H,H,H,F", 10},           // 6, 1, 2 is not tested
      {{1, 2, 3, 4, 5, 6}, "COOH,H,OH,H,NH2,H", 1},           // all six: 2, 4, 6 go
      {{13, 12, H, 11, 10, 9}, "I,F,H,Cl,H,NO2", 9},          // five: 5 goes
      {{5, 5, 5, H, H, H}, "NH2,H,NH2,H,H,H", 5},             // 1, 2, 3 ends as 1, 3
      {{5, 5, H, H, H, 5}, "NH2,NH2,H,H,H,NH2", 5},           // 6, 1, 2 stays
      {{7, 7, 7, 7, 7, H}, "CH=CH2,H,CH=CH2,H,CH=CH2,H", 7},  // 1 to 5 ends as 1, 3, 5
      {{H, 7, 7, 7, 7, 7}, "H,CH=CH2,H,CH=CH2,H,CH=CH2", 7},  // 2 to 6 ends as 2, 4, 6
      {{8, 8, 8, 8, H, 8}, "CH3,H,CH3,CH3,H,CH3", 8},         // 1-4 and 6: 1, 3, 4, 6
      {{H, 4, 4, H, H, H}, "H,OCH3,OCH3,H,H,H", 4},           // two neighbours stay
      {{H, H, H, 6, H, 6}, "H,H,H,CN,H,CN", 6},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> draws;
    for (SubstituentCode code : c.drawn) draws.push_back(IsSubstituted(code) ? DrawFor(code) : 20);
    ScriptedRandom source({draws[0], draws[1], draws[2], draws[3], draws[4], draws[5]});
    Compound.Canonical = RingOf("I,I,I,I,I,I");
    GenerateCompound();
    SCOPED_TRACE(c.result);
    EXPECT_EQ(Text(Compound.Ring), c.result);
    EXPECT_EQ(Compound.Principal, c.principal);
    EXPECT_EQ(Text(Compound.Canonical), "H,H,H,H,H,H");
    EXPECT_EQ(source.asked(), (std::vector<std::uint32_t>(6, 30)));
    ExpectLabelsMatchRing();
  }
}

TEST(PickSubstituent, ThirtyDrawsMapOntoFourteenCodes) {
  for (std::uint32_t draw = 0; draw < 30; ++draw) {
    for (std::size_t p = 1; p <= RingSize; ++p) {
      ScriptedRandom source({draw});
      PickSubstituent(p);
      SubstituentCode want = draw < 13 ? static_cast<SubstituentCode>(draw + 1) : CodeHydrogen;
      EXPECT_EQ(Compound.Ring[p], want) << "draw " << draw << " at " << p;
      EXPECT_EQ(Compound.Labels[p], LabelFor(p, want));
    }
  }
  ScriptedRandom source({29});
  PickSubstituent(4);
  EXPECT_EQ(Compound.Labels[4], "     H");
}

TEST(GenerateCompound, BareRingGetsOneForcedGroupCodeFirstThenPosition) {
  // Hydrogen six times, then code 12 (F, draw 11) and position 4 (draw 3).
  {
    ScriptedRandom source({13, 29, 14, 20, 17, 13, 11, 3});
    GenerateCompound();
    EXPECT_EQ(source.asked(), (std::vector<std::uint32_t>{30, 30, 30, 30, 30, 30, 12, 5}));
    EXPECT_TRUE(source.used_up());
    EXPECT_EQ(Text(Compound.Ring), "H,H,H,F,H,H");
    EXPECT_EQ(Compound.Labels[4], "     F");
    EXPECT_EQ(Compound.Principal, 12);
  }
  // The highest draws: code 12 at position 5, never iodine and never position 6.
  {
    ScriptedRandom source({20, 20, 20, 20, 20, 20, 0, 4});
    GenerateCompound();
    EXPECT_EQ(Text(Compound.Ring), "H,H,H,H,COOH,H");
    EXPECT_EQ(Compound.Labels[5], "  HOOC");
  }
}

int hook_calls = 0;
std::size_t draws_before_hook = 0;
const ScriptedRandom* hook_source = nullptr;

TEST(GenerateCompound, TellsItsHookFirst) {
  ScriptedRandom source({0, 20, 20, 20, 20, 20});
  hook_source = &source;
  hook_calls = 0;
  SetGenerationHook([] {
    ++hook_calls;
    draws_before_hook = hook_source->asked().size();
  });
  GenerateCompound();
  SetGenerationHook(nullptr);
  EXPECT_EQ(hook_calls, 1);
  EXPECT_EQ(draws_before_hook, 0u) << "the hook runs before the first draw";
}

TEST(AdoptCanonical, PutsTheRingIntoItsNumbering) {
  PlaceRing(RingOf("H,H,H,COOH,H,NO2"));
  Compound.Canonical = RingOf("COOH,H,NO2,H,H,H");
  Compound.Principal = 1;
  Compound.CorrectName = "3-nitrobenzoic acid";
  AdoptCanonical();
  EXPECT_EQ(Text(Compound.Ring), "COOH,H,NO2,H,H,H");
  const std::string_view labels[] = {"COOH", "H", "NO2", "     H", "     H", "H"};
  for (std::size_t p = 1; p <= RingSize; ++p) EXPECT_EQ(Compound.Labels[p], labels[p - 1]);
  EXPECT_EQ(Text(Compound.Canonical), "COOH,H,NO2,H,H,H");
  EXPECT_EQ(Compound.Principal, 1);
  EXPECT_EQ(Compound.CorrectName, "3-nitrobenzoic acid");

  AdoptCanonical();  // a second time changes nothing
  EXPECT_EQ(Text(Compound.Ring), "COOH,H,NO2,H,H,H");
  ExpectLabelsMatchRing();
}

}  // namespace
}  // namespace cyclonym
