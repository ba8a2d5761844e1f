// Cutting UTF-8 text into the fixed buffers that window texts are copied into.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace cyclonym {

// Copies UTF-8 text into buffer: zero-terminated, at most buffer.size() - 1 bytes, and
// never ending in part of a character. A byte that is not valid UTF-8 counts as one
// character of its own. Returns the bytes copied. REQUIRES: buffer is not empty.
std::size_t CopyText(std::string_view text, std::span<char> buffer);

}  // namespace cyclonym
