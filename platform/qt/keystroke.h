// A Qt key press as the keyboard tables (platform/accelerators.h) see it.
#pragma once

#include "platform/accelerators.h"

class QKeyEvent;

namespace cyclonym {

// The key's virtual-key code (F1 to F24, letters and digits), the character it types, and
// the modifiers held. With Alt held, Qt gives the key rather than the text, so a letter is
// made lower or upper case by Shift, as it would be typed.
Keystroke KeystrokeOf(const QKeyEvent& event);

}  // namespace cyclonym
