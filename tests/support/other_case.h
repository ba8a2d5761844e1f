// Text with each ASCII letter in the other case ("UseProg" as "uSEpROG"), for the checks of
// what is matched without regard to case. Plain C++, no test framework, so that the fuzz
// targets and the benchmarks can take it too.
#pragma once

#include <string>
#include <string_view>

namespace cyclonym::testing {

inline std::string OtherCase(std::string_view text) {
  std::string other(text);
  for (char& c : other) {
    if (c >= 'a' && c <= 'z') {
      c = static_cast<char>(c - 'a' + 'A');
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return other;
}

}  // namespace cyclonym::testing
