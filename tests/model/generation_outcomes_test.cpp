// Every class of draws the generator can meet, walked through the real generator: the
// chances and shapes of what students are shown are checked exactly, not by sampling. A
// change to the draw mapping, the forced group or the thinning shows here as a wrong
// number even where it would take millions of random runs to notice.
#include "model/generation_outcomes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "tests/support/rings.h"

namespace cyclonym {
namespace {

using Pattern = std::bitset<7>;  // bits 1 to 6: the substituted display positions

Pattern PatternOf(const RingCodes& ring) {
  Pattern pattern;
  for (std::size_t p = 1; p <= RingSize; ++p) pattern[p] = IsSubstituted(ring[p]);
  return pattern;
}

Pattern Positions(std::initializer_list<int> positions) {
  Pattern pattern;
  for (int p : positions) pattern[p] = true;
  return pattern;
}

std::bitset<7> Counts(std::initializer_list<int> counts) {
  std::bitset<7> bits;
  for (int c : counts) bits[c] = true;
  return bits;
}

std::bitset<128> Patterns(std::initializer_list<Pattern> patterns) {
  std::bitset<128> bits;
  for (const Pattern& p : patterns) bits[p.to_ulong()] = true;
  return bits;
}

double Chance(std::uint64_t weight) {
  return static_cast<double>(weight) / static_cast<double>(OutcomeWeightTotal);
}

double Rounded(double value, int places) {
  double scale = std::pow(10.0, places);
  return std::round(value * scale) / scale;
}

TEST(GenerationOutcomes, ChancesAndShapesOfEveryCompound) {
  std::array<std::uint64_t, 7> by_count{};     // final number of groups
  std::array<std::uint64_t, 7> by_position{};  // chance that a position carries a group
  // Sets kept as bits, since they are met millions of times: final counts by drawn count,
  // and patterns by their bits.
  std::array<std::bitset<7>, 7> final_counts_by_drawn{};
  std::bitset<128> patterns, patterns_with_three_adjacent, patterns_of_four;
  std::uint64_t forced = 0, total = 0;
  std::size_t broken_script = 0, broken_record = 0;

  ForEachGenerationOutcome([&](const GenerationOutcome& outcome) {
    total += outcome.weight;
    if (!outcome.followed_script) ++broken_script;
    const RingCodes& ring = Compound.Ring;
    bool record_ok = Compound.Principal == *std::min_element(ring.begin(), ring.end());
    for (std::size_t p = 1; p <= RingSize; ++p) {
      record_ok = record_ok && Compound.Labels[p] == LabelFor(p, ring[p]) &&
                  Compound.Canonical[p] == CodeHydrogen;
      if (IsSubstituted(ring[p])) by_position[p] += outcome.weight;
    }
    if (!record_ok) ++broken_record;

    std::size_t count = CountSubstituents(ring);
    by_count[count] += outcome.weight;
    final_counts_by_drawn[CountSubstituents(outcome.drawn)][count] = true;
    if (outcome.forced) forced += outcome.weight;

    Pattern pattern = PatternOf(ring);
    patterns[pattern.to_ulong()] = true;
    if (count == 4) patterns_of_four[pattern.to_ulong()] = true;
    for (std::size_t p = 1; p <= RingSize; ++p) {
      std::size_t next = p % 6 + 1, after = next % 6 + 1;
      if (pattern[p] && pattern[next] && pattern[after]) {
        patterns_with_three_adjacent[pattern.to_ulong()] = true;
      }
    }
  });

  EXPECT_EQ(total, OutcomeWeightTotal) << "the classes cover every draw exactly once";
  EXPECT_EQ(broken_script, 0u) << "draws asked in another order than six below 30, then 12, 5";
  EXPECT_EQ(broken_record, 0u) << "labels, principal or canonical out of step with the ring";

  EXPECT_EQ(by_count[0] + by_count[5] + by_count[6], 0u) << "always one to four groups";
  EXPECT_EQ(Rounded(Chance(by_count[1]), 4), 0.1850);
  EXPECT_EQ(Rounded(Chance(by_count[2]), 4), 0.3645);
  EXPECT_EQ(Rounded(Chance(by_count[3]), 4), 0.3879);
  EXPECT_EQ(Rounded(Chance(by_count[4]), 4), 0.0626);

  // The bare ring, (17/30)^6 of all draws, is the only way to a forced group.
  EXPECT_EQ(forced, 24'137'569ull * 60);
  EXPECT_EQ(Rounded(Chance(forced), 4), 0.0331);

  // Drawn count (0 for the bare ring) and the final counts it can end as.
  const std::array<std::bitset<7>, 7> expected_counts = {
      Counts({1}),    Counts({1}),    Counts({2}), Counts({2, 3}),
      Counts({3, 4}), Counts({3, 4}), Counts({3})};
  EXPECT_EQ(final_counts_by_drawn, expected_counts);

  EXPECT_EQ(patterns.count(), 40u);
  EXPECT_EQ(patterns_with_three_adjacent,
            Patterns({Positions({6, 1, 2}), Positions({6, 1, 2, 4})}));
  EXPECT_EQ(patterns_of_four, Patterns({Positions({1, 2, 4, 5}), Positions({1, 2, 4, 6}),
                                        Positions({1, 3, 4, 6}), Positions({2, 3, 5, 6})}));

  EXPECT_EQ(Rounded(Chance(by_position[1]), 3), 0.440);
  EXPECT_EQ(Rounded(Chance(by_position[2]), 3), 0.359);
  for (std::size_t p = 2; p <= RingSize; ++p) {
    EXPECT_GT(by_position[1], by_position[p]) << "position 1 is substituted most often";
    if (p != 2) {
      EXPECT_LT(by_position[2], by_position[p]) << "position 2 least often";
    }
  }
}

// A ring's place among all 14^6: its codes as base-14 digits, position 1 the highest, so
// that the places ascend as the answer key does.
std::uint32_t PlaceOf(const RingCodes& ring) {
  std::uint32_t place = 0;
  for (SubstituentCode code : ring) place = place * 14 + (code - 1u);
  return place;
}

TEST(GenerationOutcomes, AnswerKeyIsExactlyWhatTheGeneratorMakes) {
  // The key is made from the generator's rules without running it; the walk runs it. A
  // rule read wrongly there (a triple of the thinning, the forced group's places, a
  // pattern taken to depend on its groups) gives a ring too many or too few.
  std::vector<bool> made(14u * 14 * 14 * 14 * 14 * 14, false);
  ForEachGenerationOutcome([&](const GenerationOutcome&) { made[PlaceOf(Compound.Ring)] = true; });
  std::vector<bool> listed(made.size(), false);
  for (const RingCodes& ring : GenerableRings()) listed[PlaceOf(ring)] = true;

  std::size_t differences = 0;
  for (std::uint32_t place = 0; place < made.size(); ++place) {
    if (made[place] == listed[place] || ++differences > 5) continue;
    RingCodes ring{};
    for (std::size_t p = RingSize, rest = place; p >= 1; --p, rest /= 14) {
      ring[p] = static_cast<SubstituentCode>(rest % 14 + 1);
    }
    ADD_FAILURE() << testing::Text(ring)
                  << (made[place] ? " is made by the generator but not in the key"
                                  : " is in the key but never made by the generator");
  }
  EXPECT_EQ(differences, 0u);
}

TEST(GenerationOutcomes, AnswerKeyListsEveryGenerableRingOnce) {
  std::vector<RingCodes> rings = GenerableRings();
  EXPECT_EQ(rings.size(), 149'812u);
  auto in_order = [](const RingCodes& a, const RingCodes& b) { return a.items < b.items; };
  EXPECT_TRUE(std::adjacent_find(rings.begin(), rings.end(),
                                 [&](auto& a, auto& b) { return !in_order(a, b); }) == rings.end())
      << "ascending, no ring twice";
  EXPECT_EQ(testing::Text(rings.front()), "COOH,COOH,H,COOH,COOH,H");
  EXPECT_EQ(testing::Text(rings.back()), "H,H,H,H,H,I");
  for (const RingCodes& ring : rings) {
    std::size_t count = CountSubstituents(ring);
    ASSERT_TRUE(count >= 1 && count <= 4) << testing::Text(ring);
  }
}

TEST(GenerationOutcomes, TheAnswerKeyMadeInPiecesIsTheSame) {
  // Pieces of every size from every start, the last of them short, put together.
  const std::vector<RingCodes> whole = GenerableRings();
  EXPECT_EQ(GenerableRingCount(), whole.size());
  for (std::size_t piece : {std::size_t{1}, std::size_t{13}, std::size_t{512}, whole.size() - 1}) {
    SCOPED_TRACE(::testing::Message() << "pieces of " << piece);
    std::vector<RingCodes> joined;
    std::vector<RingCodes> buffer(piece);
    for (std::size_t first = 0; first < whole.size(); first += piece) {
      const std::size_t got = GenerableRingsFrom(first, buffer);
      ASSERT_EQ(got, std::min(piece, whole.size() - first)) << "from " << first;
      joined.insert(joined.end(), buffer.begin(),
                    buffer.begin() + static_cast<std::ptrdiff_t>(got));
    }
    EXPECT_TRUE(joined == whole);
  }
  std::vector<RingCodes> buffer(4);
  EXPECT_EQ(GenerableRingsFrom(whole.size(), buffer), 0u) << "nothing after the last";
  EXPECT_EQ(GenerableRingsFrom(whole.size() + 100, buffer), 0u);
  EXPECT_EQ(GenerableRingsFrom(5, std::span<RingCodes>()), 0u) << "no room";
}

}  // namespace
}  // namespace cyclonym
