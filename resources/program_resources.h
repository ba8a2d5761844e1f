// The resources built into the drill program: its icon "CyclonymIcon", its keyboard table
// "CyclonymKeys" and its about box "AboutBox".
#pragma once

#include "platform/resources.h"

namespace cyclonym {

// The program's own instance, holding its resources.
HINSTANCE ProgramInstance();

}  // namespace cyclonym
