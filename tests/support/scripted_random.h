// A random source that serves the draws a test scripts, and records what was asked of it.
// While one is alive it stands in for the program's own source.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/random.h"

namespace cyclonym::testing {

class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::initializer_list<std::uint32_t> values) : values_(values) {
    SetRandomSource(this);
  }
  ~ScriptedRandom() override { SetRandomSource(nullptr); }
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Serves the next scripted value; a draw past the script, or a value not below n,
  // fails the test.
  std::uint32_t Below(std::uint32_t n) override;
  void Seed(std::uint64_t seed) override { seeds_.push_back(seed); }

  // The n of every draw so far, in order.
  const std::vector<std::uint32_t>& asked() const { return asked_; }
  const std::vector<std::uint64_t>& seeds() const { return seeds_; }
  bool used_up() const { return next_ == values_.size(); }

 private:
  std::vector<std::uint32_t> values_;
  std::size_t next_ = 0;
  std::vector<std::uint32_t> asked_;
  std::vector<std::uint64_t> seeds_;
};

}  // namespace cyclonym::testing
