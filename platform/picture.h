// The retained picture of a window's client area: everything drawn on it since it was last
// erased, in drawing order, as plain data.
//
// A window keeps its picture instead of pixels. The screen side replays it whenever the
// toolkit asks for a repaint, a drawing tool replays it into a file, and a test reads it
// to see exactly what the window shows. The picture also keeps the log of drawing
// contexts obtained and released on the window, so that a test can check that every
// drawing operation brackets its own work.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/types.h"

namespace cyclonym {

// A straight line one pixel wide, from one end point to the other.
struct LineMark {
  Point from;
  Point to;
  COLORREF colour = RGB(0, 0, 0);
  ContextSerial context = 0;
  friend bool operator==(const LineMark&, const LineMark&) = default;
};

// The characters of one TextOut call, the first cell's top-left corner at origin.
struct TextMark {
  Point origin;
  std::string text;  // never empty
  COLORREF colour = RGB(0, 0, 0);
  int background_mode = OPAQUE;  // TRANSPARENT or OPAQUE, as the context had it
  ContextSerial context = 0;
  friend bool operator==(const TextMark&, const TextMark&) = default;
};

using Mark = std::variant<LineMark, TextMark>;

// One event in the life of a drawing context, with the context's state at that moment.
struct ContextEvent {
  enum class Kind { Obtained, Released };
  Kind kind = Kind::Obtained;
  ContextSerial context = 0;
  int background_mode = OPAQUE;
  COLORREF text_colour = RGB(0, 0, 0);
  friend bool operator==(const ContextEvent&, const ContextEvent&) = default;
};

struct Picture {
  std::vector<Mark> marks;                // in the order they were drawn
  std::vector<ContextEvent> context_log;  // since the picture was last erased

  bool empty() const { return marks.empty(); }

  // The marks of one kind, in drawing order.
  std::vector<LineMark> Lines() const;
  std::vector<TextMark> Texts() const;
};

}  // namespace cyclonym
