// The small vocabulary of the window-system layer: window and drawing-context handles,
// colours, background modes and client-area coordinates.
//
// The program was written against a 16-bit window system, and its drawing code still
// speaks that system's words (HWND, HDC, RGB, TRANSPARENT). The layer keeps those names so
// that the drawing reads like what it does; nothing here depends on a real toolkit.
#pragma once

#include <cstdint>

namespace cyclonym {

// A client-area coordinate: 16-bit signed pixels, origin at the top-left corner, y downward.
using Coord = std::int16_t;

struct Point {
  Coord x = 0;
  Coord y = 0;
  friend constexpr bool operator==(const Point&, const Point&) = default;
};

// A rectangle of client-area pixels; right and bottom lie just outside it.
struct Rect {
  Coord left = 0;
  Coord top = 0;
  Coord right = 0;
  Coord bottom = 0;
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Handles are opaque: callers pass them back to the layer and never look inside. The layer
// checks every handle it is given, so a handle of a destroyed window or a released
// context is refused instead of followed.
struct WindowObject;
struct DrawingContext;
using HWND = WindowObject*;
using HDC = DrawingContext*;

// A colour as red, green and blue bytes, red in the lowest byte: RGB(255, 0, 0) is 255.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8 |
         static_cast<COLORREF>(blue) << 16;
}
// What SetTextColor gives back when it fails.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr std::uint8_t GetRValue(COLORREF c) { return static_cast<std::uint8_t>(c); }
constexpr std::uint8_t GetGValue(COLORREF c) { return static_cast<std::uint8_t>(c >> 8); }
constexpr std::uint8_t GetBValue(COLORREF c) { return static_cast<std::uint8_t>(c >> 16); }

// Background modes for text: TRANSPARENT leaves the pixels under a text's cells as they
// were; OPAQUE, the mode of a fresh context, first fills the cells with white.
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

}  // namespace cyclonym
