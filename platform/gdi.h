// Drawing on a window's client area through a drawing context.
//
// GetDC gives a fresh context for a window; everything drawn with it is added to the
// window's retained picture until ReleaseDC gives it back. A fresh context draws with a
// black pen one pixel wide, black text on an opaque white background, the default font,
// its current position at (0, 0), and places a text by the top-left corner of its first
// character cell. Coordinates are client-area pixels.
//
// Calls with a context that is not live (released, or never obtained) do nothing and report
// failure; the program itself never tests these results. The window a context was obtained
// on must outlive every call with it.
#pragma once

#include "platform/types.h"

namespace cyclonym {

// A fresh context for drawing on the window; the null context for no window.
HDC GetDC(HWND window);

// Gives the context back; it may not be used afterwards. Returns false when the context is
// not live or was not obtained for this window.
bool ReleaseDC(HWND window, HDC context);

// Sets TRANSPARENT or OPAQUE for later text and returns the mode before, 0 on failure.
int SetBkMode(HDC context, int mode);

// Sets the colour of later text and returns the colour before, CLR_INVALID
// on failure.
COLORREF SetTextColor(HDC context, COLORREF colour);

// Sets the current position.
bool MoveTo(HDC context, Coord x, Coord y);

// Draws a line from the current position to (x, y), which becomes the current position.
bool LineTo(HDC context, Coord x, Coord y);

// Draws the first count characters of text, the first cell's top-left corner at (x, y).
// A count of 0 or less draws nothing. REQUIRES: text holds at least count characters.
bool TextOut(HDC context, Coord x, Coord y, const char* text, int count);

}  // namespace cyclonym
