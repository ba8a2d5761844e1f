#include "tools/common/ring_notation.h"

#include <cstdio>
#include <cstring>

namespace cyclonym {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string MakeKnownGroups() {
  std::string list;
  for (SubstituentCode c = 1; c <= SubstituentKinds; ++c) {
    if (!list.empty()) list += ", ";
    list += SubstituentTable[c].Formula;
  }
  return list;
}

}  // namespace

std::string_view KnownGroups() {
  static const std::string list = MakeKnownGroups();
  return list;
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

bool ParseRing(std::string_view text, RingCodes& ring, std::string& error) {
  if (TrimBlanks(text).empty()) {
    error = "the ring is empty";
    return false;
  }
  // Count first, so that a ring with the wrong number of groups is reported as such
  // rather than by whatever its first odd group happens to be.
  std::size_t groups = 1;
  for (char c : text) groups += (c == ',') ? 1 : 0;
  if (groups != RingSize) {
    error = std::to_string(groups) + (groups == 1 ? " group" : " groups") + ", a ring has 6";
    return false;
  }

  std::size_t position = 1;
  while (true) {
    std::size_t comma = text.find(',');
    std::string_view group = TrimBlanks(text.substr(0, comma));
    if (group.empty()) {
      error = "group " + std::to_string(position) + " is empty";
      return false;
    }
    SubstituentCode code = CodeForFormula(group);
    if (code == 0) {
      error =
          "unknown group " + QuoteForMessage(group) + "; groups are " + std::string(KnownGroups());
      return false;
    }
    ring[position] = code;
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    ++position;
  }
  return true;
}

std::string FormatRing(const RingCodes& ring) {
  std::string text;
  for (std::size_t p = 1; p <= RingSize; ++p) {
    if (p > 1) text += ',';
    text += SubstituentTable[ring[p]].Formula;
  }
  return text;
}

}  // namespace cyclonym
