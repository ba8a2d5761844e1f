// Text that the companion tools make from what the system holds: the system's reason for a
// failure.
#pragma once

#include <string>

namespace cyclonym {

// The system's text for an errno value ("No space left on device"), escaped
// (EscapeForMessage in platform/text.h).
std::string SystemMessage(int error);

}  // namespace cyclonym
