#include "tests/support/rings.h"

#include <gtest/gtest.h>

#include "tools/common/ring_notation.h"

namespace cyclonym::testing {

RingCodes RingOf(std::string_view text) {
  RingCodes ring{};
  std::string error;
  if (!ParseRing(text, ring, error)) {
    ADD_FAILURE() << "test ring \"" << text << "\" does not parse: " << error;
  }
  return ring;
}

RingCodes SingleGroupRing(SubstituentCode code, std::size_t s) {
  RingCodes ring;
  ring.items.fill(CodeHydrogen);
  ring[s] = code;
  return ring;
}

std::string Text(const RingCodes& ring) { return FormatRing(ring); }

}  // namespace cyclonym::testing
