// The program's one random source.
//
// Every random choice of the generator is a draw below some n. Behind the draws sits a
// replaceable source: the program uses a Mersenne Twister reseeded from the time of day,
// and tests put a scripted source in its place to walk through every possible sequence of
// draws.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace cyclonym {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A value from 0 to n - 1, every value equally likely. REQUIRES: n > 0.
  virtual std::uint32_t Below(std::uint32_t n) = 0;
  // Starts a new sequence from the given seed.
  virtual void Seed(std::uint64_t seed) = 0;
};

// std::mt19937 with an unbiased draw below n (rejection of the uneven top of the range).
class MersenneSource : public RandomSource {
 public:
  std::uint32_t Below(std::uint32_t n) override;
  void Seed(std::uint64_t seed) override;

 private:
  std::mt19937 engine_;
  std::uint32_t uneven_for_ = 0;  // the n that uneven_ is for; 0 before the first draw
  std::uint32_t uneven_ = 0;      // 2^32 mod uneven_for_
};

// A uniform integer from 0 to n - 1 from the current source.
std::uint32_t RandomBelow(std::uint32_t n);

// Reseeds the current source from the time of day.
void ReseedRandom();

// Seeds the current source with a fixed seed, for repeatable runs of the tools.
void SeedRandom(std::uint64_t seed);

// The seed taken from a moment: the time of day (hours, minutes, seconds) in local time
// and the fraction of the second to the clock's finest resolution, so that two problems
// started a hundredth of a second apart differ.
std::uint64_t TimeOfDaySeed(std::chrono::system_clock::time_point moment);

// Puts source in place of the program's own for every later draw; nullptr puts the
// program's own back. The caller keeps source alive while it is in place.
void SetRandomSource(RandomSource* source);

}  // namespace cyclonym
