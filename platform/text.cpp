#include "platform/text.h"

#include <cassert>
#include <cstdio>
#include <cstring>

namespace cyclonym {

// Cutting UTF-8 text into the fixed buffers that window texts are copied into.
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

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string LowerAsciiCopy(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerAscii(c);
  return lower;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool EndsWithIgnoringAsciiCase(std::string_view text, std::string_view ending) {
  return text.size() >= ending.size() &&
         EqualsIgnoringAsciiCase(text.substr(text.size() - ending.size()), ending);
}

std::string QuoteForMessage(std::string_view text, std::size_t max_chars) {
  return "\"" + EscapeForMessage(text, max_chars) + "\"";
}

std::string EscapeForMessage(std::string_view text, std::size_t max_chars) {
  std::string escaped;
  std::size_t shown = 0;
  for (unsigned char c : text) {
    if (shown == max_chars) {
      escaped += "...";
      break;
    }
    if (c == '"' || c == '\\') {
      escaped += '\\';
      escaped += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7f) {
      escaped += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      escaped += hex;
    }
    ++shown;
  }
  return escaped;
}

std::string EscapeForXml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string ColourHex(COLORREF colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                GetBValue(colour));
  return text;
}

}  // namespace cyclonym
