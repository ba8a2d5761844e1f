// cyclonym-name: names rings given on the command line or, one per line, on standard input.
//
// The whole program lives behind RunNameTool so that tests can drive it with strings in
// place of the process's streams.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace cyclonym {

// Exit statuses of the tool.
inline constexpr int ExitNamed = 0;    // every ring was named
inline constexpr int ExitRefused = 1;  // at least one ring was refused; the others were named
inline constexpr int ExitUsage = 2;    // the command line was wrong, or output failed

// Longest input line read as a ring; anything longer is refused without being held whole.
inline constexpr std::size_t MaxLineLength = 1024;

// args excludes the program name.
int RunNameTool(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace cyclonym
