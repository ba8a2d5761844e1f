#include "text/text.h"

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

bool HasAsciiCapital(std::string_view text) {
  for (char c : text) {
    if (c != LowerAscii(c)) return true;
  }
  return false;
}

bool ContainsIgnoringAsciiCase(std::string_view text, std::string_view part) {
  return LowerAsciiCopy(text).find(LowerAsciiCopy(part)) != std::string::npos;
}

bool IsPrintableAscii(std::string_view text) {
  for (char c : text) {
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

char32_t DecodeCharacter(std::string_view text, std::size_t at, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[at]);
  length = 1;
  std::size_t size = 0;
  char32_t code = 0;
  if (lead < 0x80) return lead;
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    code = lead & 0x07;
  } else {
    return NotUtf8 + lead;
  }
  if (text.size() - at < size) return NotUtf8 + lead;
  for (std::size_t k = 1; k < size; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return NotUtf8 + lead;
    code = (code << 6) | (next & 0x3F);
  }
  if ((size == 3 && code < 0x800) || (size == 4 && code < 0x10000) || code > 0x10FFFF ||
      (code >= 0xD800 && code <= 0xDFFF)) {
    return NotUtf8 + lead;
  }
  length = size;
  return code;
}

bool IsPrintableUtf8(std::string_view text) {
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    const char32_t code = DecodeCharacter(text, i, length);
    if (code >= NotUtf8 || code < 0x20 || (code >= 0x7F && code <= 0x9F) || IsNoncharacter(code)) {
      return false;
    }
  }
  return true;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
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

// Built piece by piece: GCC 12 warns, wrongly, of an overlapping copy in "\"" + text + "\"".
std::string InQuotes(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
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

std::string SystemMessage(int error) { return EscapeForMessage(std::strerror(error)); }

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

}  // namespace cyclonym
