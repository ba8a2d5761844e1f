#include "tools/common/tool_text.h"

#include <cstring>

#include "platform/text.h"

namespace cyclonym {

std::string SystemMessage(int error) { return EscapeForMessage(std::strerror(error)); }

}  // namespace cyclonym
