// What the fuzz targets share: Check, the input as arguments, and the checks of a
// message for the user.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace cyclonym::fuzzing {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

// The input as a command line: the arguments are the parts between NUL bytes, which no
// argument can hold.
inline std::vector<std::string_view> SplitArguments(std::string_view input) {
  std::vector<std::string_view> args;
  if (input.empty()) return args;
  while (true) {
    const std::size_t end = input.find('\0');
    args.push_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return args;
}

// Text the tools print on standard error: lines of printable ASCII, so that no control
// character of the input reaches the terminal.
inline bool IsPrintableMessage(std::string_view text) {
  for (unsigned char c : text) {
    if (c != '\n' && (c < 0x20 || c > 0x7E)) return false;
  }
  return true;
}

// One line for the user: not empty, printable, without a newline.
inline bool IsOneLine(std::string_view text) {
  return !text.empty() && IsPrintableMessage(text) && text.find('\n') == std::string_view::npos;
}

}  // namespace cyclonym::fuzzing
