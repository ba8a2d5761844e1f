// The red position numbers 1 to 6 beside the ring atoms, drawn over the structure after
// the ring has been put into the numbering of its name, so that display position p then
// shows locant p.
#pragma once

#include "drawing/geometry.h"
#include "platform/types.h"

namespace cyclonym {

// By display position p: from the vertex to the top-left corner of the number's cell.
inline constexpr RingSteps LocantOffset = {
    {{{8, 3}, {8, 11}, {-12, 7}, {-21, -17}, {-21, -30}, {12, -21}}}};

inline constexpr COLORREF LocantColour = RGB(255, 0, 0);

// Draws the six numbers in red at their places, beside hydrogen atoms too, with one
// context, and leaves its text colour black again. Reads nothing of the compound.
// Called after DrawStructure, never alone.
void DrawLocants(HWND window);

}  // namespace cyclonym
