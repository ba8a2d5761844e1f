#include "tools/common/tool_text.h"

#include <cstdio>
#include <cstring>

#include "platform/text.h"

namespace cyclonym {

std::string SystemMessage(int error) { return EscapeForMessage(std::strerror(error)); }

std::string ColourHex(COLORREF colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(colour), GetGValue(colour),
                GetBValue(colour));
  return text;
}

}  // namespace cyclonym
