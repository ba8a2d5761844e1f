// A random source that gives the same draws on every run while the code under test still
// reseeds it as it likes: a seeded Mersenne source that counts reseeding and otherwise
// ignores it. While one is alive it stands in for the program's own source.
#pragma once

#include <cstdint>

#include "model/random.h"

namespace cyclonym::testing {

class RepeatableRandom : public RandomSource {
 public:
  explicit RepeatableRandom(std::uint64_t seed) {
    inner_.Seed(seed);
    SetRandomSource(this);
  }
  ~RepeatableRandom() override { SetRandomSource(nullptr); }
  RepeatableRandom(const RepeatableRandom&) = delete;
  RepeatableRandom& operator=(const RepeatableRandom&) = delete;

  std::uint32_t Below(std::uint32_t n) override { return inner_.Below(n); }
  void Seed(std::uint64_t) override { ++reseeds_; }

  // How often the code under test asked for a new seed.
  int reseeds() const { return reseeds_; }

 private:
  MersenneSource inner_;
  int reseeds_ = 0;
};

}  // namespace cyclonym::testing
