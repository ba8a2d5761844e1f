// The small vocabulary of drawing on a window: window and drawing-context handles, colours,
// background modes and client-area coordinates.
//
// The program's drawing speaks the words of the 16-bit window system it was first written
// for (HWND, HDC, RGB, TRANSPARENT), so that it reads like what it does; nothing here
// depends on a real toolkit.
#pragma once

#include <cstddef>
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

// A window is owned by whoever made it (platform/window.h); its handle is its address.
class Window;
using HWND = Window*;

// Every drawing context gets a serial number, never reused, so that a mark can be traced to
// the context that drew it and a released context is never taken for a later one.
using ContextSerial = std::uint32_t;

// A drawing context: the window it draws on and its serial. The window keeps the contexts
// that are live, so a context given back (or one of another window) is refused, never
// followed. The null context is what GetDC gives for no window.
struct HDC {
  HWND window = nullptr;
  ContextSerial serial = 0;
  constexpr HDC() = default;
  constexpr HDC(std::nullptr_t) {}  // NOLINT: compares with nullptr like a handle
  constexpr HDC(HWND w, ContextSerial s) : window(w), serial(s) {}
  friend constexpr bool operator==(const HDC&, const HDC&) = default;
};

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
