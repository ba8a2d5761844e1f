// Readable failure messages for a worksheet's layout: "{36, 70, 166.4 x 170.3}".
#pragma once

#include <sstream>
#include <string>

#include "tools/draw/sheet_layout.h"

namespace cyclonym::testing {

inline std::string Describe(const Box& b) {
  std::ostringstream text;
  text << "{" << b.x << ", " << b.y << ", " << b.width << " x " << b.height << "}";
  return text.str();
}

}  // namespace cyclonym::testing
