#include "platform/gdi.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_object.h"

namespace cyclonym {
namespace {

// Every context that has been obtained and not yet released, of all windows.
std::vector<std::unique_ptr<DrawingContext>>& LiveContexts() {
  static std::vector<std::unique_ptr<DrawingContext>> contexts;
  return contexts;
}

ContextSerial last_serial = 0;

DrawingContext* Live(HDC context) {
  if (context == nullptr) return nullptr;
  for (const auto& c : LiveContexts()) {
    if (c.get() == context) return c.get();
  }
  return nullptr;
}

void Log(const DrawingContext& c, ContextEvent::Kind kind) {
  c.window->picture.context_log.push_back({kind, c.serial, c.background_mode, c.text_colour});
}

void Add(DrawingContext& c, Mark mark) {
  c.window->picture.marks.push_back(std::move(mark));
  c.window->Changed();
}

}  // namespace

namespace platform_internal {

void DropContextsOf(const WindowObject* window) {
  auto& contexts = LiveContexts();
  std::erase_if(contexts, [window](const auto& c) { return c->window == window; });
}

}  // namespace platform_internal

HDC GetDC(HWND window) {
  WindowObject* w = platform_internal::LiveWindow(window);
  if (w == nullptr) return nullptr;
  auto context = std::make_unique<DrawingContext>();
  context->window = w;
  context->serial = ++last_serial;
  Log(*context, ContextEvent::Kind::Obtained);
  LiveContexts().push_back(std::move(context));
  return LiveContexts().back().get();
}

bool ReleaseDC(HWND window, HDC context) {
  DrawingContext* c = Live(context);
  if (c == nullptr || c->window != window) return false;
  Log(*c, ContextEvent::Kind::Released);
  std::erase_if(LiveContexts(), [c](const auto& live) { return live.get() == c; });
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
  Add(*c, LineMark{c->position, to, c->pen_colour, c->serial});
  c->position = to;
  return true;
}

bool TextOut(HDC context, Coord x, Coord y, const char* text, int count) {
  DrawingContext* c = Live(context);
  if (c == nullptr || text == nullptr) return false;
  if (count <= 0) return true;
  Add(*c, TextMark{{x, y},
                   std::string(text, static_cast<std::size_t>(count)),
                   c->text_colour,
                   c->background_mode,
                   c->serial});
  return true;
}

}  // namespace cyclonym
