#include "platform/gdi.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_access.h"

namespace cyclonym {
namespace {

ContextSerial last_serial = 0;

// The live context behind a handle: one of the few its window holds now, or nullptr.
DrawingContext* Live(HDC context) {
  if (context.window == nullptr) return nullptr;
  for (const auto& c : WindowAccess::Contexts(*context.window)) {
    if (c->serial == context.serial) return c.get();
  }
  return nullptr;
}

void Log(Window& window, const DrawingContext& c, ContextEvent::Kind kind) {
  WindowAccess::PictureOf(window).context_log.push_back(
      {kind, c.serial, c.background_mode, c.text_colour});
}

void Add(Window& window, Mark mark) {
  WindowAccess::PictureOf(window).marks.push_back(std::move(mark));
  WindowAccess::Changed(window, PictureChange::Drawn);
}

}  // namespace

HDC GetDC(HWND window) {
  if (window == nullptr) return nullptr;
  auto context = std::make_unique<DrawingContext>();
  context->serial = ++last_serial;
  Log(*window, *context, ContextEvent::Kind::Obtained);
  const HDC handle(window, context->serial);
  WindowAccess::Contexts(*window).push_back(std::move(context));
  return handle;
}

bool ReleaseDC(HWND window, HDC context) {
  DrawingContext* c = Live(context);
  if (c == nullptr || context.window != window) return false;
  Log(*window, *c, ContextEvent::Kind::Released);
  std::erase_if(WindowAccess::Contexts(*window), [c](const auto& live) { return live.get() == c; });
  return true;
}

int SetBkMode(HDC context, int mode) {
  DrawingContext* c = Live(context);
  if (c == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int before = c->background_mode;
  c->background_mode = mode;
  return before;
}

COLORREF SetTextColor(HDC context, COLORREF colour) {
  DrawingContext* c = Live(context);
  if (c == nullptr) return CLR_INVALID;
  COLORREF before = c->text_colour;
  c->text_colour = colour;
  return before;
}

bool MoveTo(HDC context, Coord x, Coord y) {
  DrawingContext* c = Live(context);
  if (c == nullptr) return false;
  c->position = {x, y};
  return true;
}

bool LineTo(HDC context, Coord x, Coord y) {
  DrawingContext* c = Live(context);
  if (c == nullptr) return false;
  Point to{x, y};
  Add(*context.window, LineMark{c->position, to, c->pen_colour, c->serial});
  c->position = to;
  return true;
}

bool TextOut(HDC context, Coord x, Coord y, const char* text, int count) {
  DrawingContext* c = Live(context);
  if (c == nullptr || text == nullptr) return false;
  if (count <= 0) return true;
  Add(*context.window, TextMark{{x, y},
                                std::string(text, static_cast<std::size_t>(count)),
                                c->text_colour,
                                c->background_mode,
                                c->serial});
  return true;
}

}  // namespace cyclonym
