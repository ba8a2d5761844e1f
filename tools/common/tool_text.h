// Text that the companion tools make from what the system and the pictures hold: the
// system's reason for a failure, and a colour as the SVG files and the tests write it.
#pragma once

#include <string>

#include "platform/types.h"

namespace cyclonym {

// The system's text for an errno value ("No space left on device"), escaped
// (EscapeForMessage in platform/text.h).
std::string SystemMessage(int error);

// The colour as "#rrggbb", in lower case: red, green and blue as two hex digits each.
std::string ColourHex(COLORREF colour);

}  // namespace cyclonym
