// Drawing the structural formula of the current compound: the ring, its double-bond lines,
// the bonds of the substituents and their formula labels.
//
// The picture has a fixed place in the client area (see drawing/geometry.h) and does not
// follow the window's size. Nothing here erases: every call adds its marks over whatever
// the window shows, all of them solid and on a transparent background, so drawing the
// same compound again changes nothing. Each operation obtains its own drawing context for
// the window and releases it before returning.
#pragma once

#include "model/catalogue.h"
#include "platform/types.h"

namespace cyclonym {

// The drawing's one scratch text: the label that DrawLabel draws, or one locant digit.
// No caller relies on what it holds between calls.
using DrawBufferText = BoundedText<LabelLength>;
extern DrawBufferText DrawBuffer;

// Draws the ring of Compound.Ring at RingOrigin, then the label of every substituted
// position in the order 1 to 6. Reads Compound.Ring and Compound.Labels and changes neither.
void DrawStructure(HWND window);

// Draws the hexagon with its top vertex at (x, y), the three inner lines, and the bond of
// every position of Compound.Ring that carries a group.
void DrawRing(HWND window, Coord x, Coord y);

// Draws the text in DrawBuffer, its first cell's top-left corner at (x, y): one character
// per 11-pixel cell whatever the font, digits lowered by 6 pixels as subscripts. Blanks
// take their cells and leave no mark.
void DrawLabel(Coord x, Coord y, HWND window);

// The width of one label cell, and how far a digit in a label is lowered.
inline constexpr Coord LabelCellWidth = 11;
inline constexpr Coord SubscriptDrop = 6;

}  // namespace cyclonym
