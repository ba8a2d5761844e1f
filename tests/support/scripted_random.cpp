#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

namespace cyclonym::testing {

std::uint32_t ScriptedRandom::Below(std::uint32_t n) {
  asked_.push_back(n);
  if (next_ >= values_.size()) {
    ADD_FAILURE() << "draw " << asked_.size() << " (below " << n << ") is past the script";
    return 0;
  }
  std::uint32_t value = values_[next_++];
  if (value >= n) {
    ADD_FAILURE() << "scripted value " << value << " is not below " << n;
    return 0;
  }
  return value;
}

}  // namespace cyclonym::testing
