// The random source must be fair below every n the generator uses, repeatable from a seed,
// and seeded apart for problems started a hundredth of a second apart; an unfair draw
// would quietly change how often each group appears.
#include "model/random.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace cyclonym {
namespace {

TEST(RandomSource, DrawsBelowNAreEvenlySpread) {
  // With a fixed seed the counts are the same on every run; the bound is a chi-square
  // far beyond chance (p < 1e-6) for 29 degrees of freedom or fewer.
  for (std::uint32_t n : {30u, 12u, 5u}) {
    MersenneSource source;
    source.Seed(12345);
    const int draws = 300'000;
    std::vector<int> counts(n, 0);
    for (int i = 0; i < draws; ++i) {
      std::uint32_t v = source.Below(n);
      ASSERT_LT(v, n);
      ++counts[v];
    }
    double expected = static_cast<double>(draws) / n, chi2 = 0;
    for (int c : counts) chi2 += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi2, 75.0) << "n = " << n;
  }
}

TEST(RandomSource, DrawsAreTheEnginesWithTheUnevenTopDrawnAgain) {
  // The draws as defined: the engine seeded from the seed's two halves, values at or above
  // the largest multiple of n below 2^32 drawn again, the remainder by n. A seed must give
  // the same compounds in every version, so a quicker draw must give exactly these: for n
  // changing from draw to draw, for n that divide 2^32, and for n just above 2^31, where
  // nearly half the values are drawn again.
  const std::uint64_t seed = 0x1234'5678'9abc'def0;
  MersenneSource source;
  source.Seed(seed);
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  std::mt19937 engine(sequence);
  auto defined = [&](std::uint32_t n) {
    const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % n;
    std::uint64_t value;
    do {
      value = engine();
    } while (value >= limit);
    return static_cast<std::uint32_t>(value % n);
  };
  const std::uint32_t ns[] = {30, 30, 12, 5, 30, 1, 2, 1024, 3, 0x8000'0001u, 0xFFFF'FFFFu, 7};
  for (int round = 0; round < 2000; ++round) {
    for (std::uint32_t n : ns) ASSERT_EQ(source.Below(n), defined(n)) << "n = " << n;
  }
}

TEST(RandomSource, SameSeedSameSequence) {
  MersenneSource a, b;
  a.Seed(42);
  b.Seed(42);
  std::vector<std::uint32_t> first, second;
  for (int i = 0; i < 100; ++i) {
    first.push_back(a.Below(30));
    second.push_back(b.Below(30));
  }
  EXPECT_EQ(first, second);
  b.Seed(43);
  std::vector<std::uint32_t> other;
  for (int i = 0; i < 100; ++i) other.push_back(b.Below(30));
  EXPECT_NE(first, other);
}

TEST(RandomSource, SeedFollowsTheTimeOfDayToTheHundredth) {
  using namespace std::chrono;
  const system_clock::time_point t = system_clock::from_time_t(1'800'000'000) + milliseconds(250);
  EXPECT_EQ(TimeOfDaySeed(t), TimeOfDaySeed(t));
  EXPECT_NE(TimeOfDaySeed(t), TimeOfDaySeed(t + milliseconds(10)));
  EXPECT_NE(TimeOfDaySeed(t), TimeOfDaySeed(t + seconds(1)));
  // The time of day, not the date: the same moment a day later seeds alike.
  EXPECT_EQ(TimeOfDaySeed(t), TimeOfDaySeed(t + hours(24)));
  EXPECT_LT(TimeOfDaySeed(t), 86'400ull * 1'000'000'000);
}

TEST(RandomSource, ProgramDrawsComeFromTheSourceInPlace) {
  SeedRandom(7);
  std::uint32_t a = RandomBelow(1'000'000);
  SeedRandom(7);
  EXPECT_EQ(RandomBelow(1'000'000), a);
  ReseedRandom();  // any seed; the draw must still be in range
  EXPECT_LT(RandomBelow(5), 5u);
}

}  // namespace
}  // namespace cyclonym
