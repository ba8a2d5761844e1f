// Cutting UTF-8 text into the fixed buffers that window texts are copied into.
#include <cassert>
#include <cstring>

#include "platform/text.h"

namespace cyclonym {

std::size_t CopyText(std::string_view text, std::span<char> buffer) {
  assert(!buffer.empty());
  std::size_t room = buffer.size() - 1;
  std::size_t length = 0;
  // Walk character by character and stop before the first one that does not fit whole.
  while (length < text.size()) {
    auto lead = static_cast<unsigned char>(text[length]);
    std::size_t size = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 1;
    // A sequence cut short by the end of the text, or a stray byte, is one character.
    for (std::size_t i = 1; i < size; ++i) {
      if (length + i >= text.size() || (static_cast<unsigned char>(text[length + i]) >> 6) != 2) {
        size = 1;
        break;
      }
    }
    if (length + size > room) break;
    length += size;
  }
  std::memcpy(buffer.data(), text.data(), length);
  buffer[length] = '\0';
  return length;
}

}  // namespace cyclonym
