#include "platform/window.h"

#include <cassert>
#include <utility>

#include "platform/window_access.h"

namespace cyclonym {

Window::Window(PaintHandler on_paint) : on_paint_(std::move(on_paint)) {}

Window::~Window() = default;

bool InvalidateRect(HWND window, const Rect* /*rect*/, bool erase) {
  if (window == nullptr) return false;
  WindowAccess::Invalidate(*window, erase);
  return true;
}

void UpdateWindow(HWND window) {
  if (window != nullptr) WindowAccess::Update(*window);
}

const Picture& PictureOf(HWND window) {
  assert(window != nullptr);
  return window->picture();
}

void WindowAccess::Invalidate(Window& window, bool erase) {
  window.invalid_ = true;
  window.erase_pending_ = window.erase_pending_ || erase;
  Changed(window, PictureChange::Invalidated);
}

void WindowAccess::Update(Window& window) {
  if (!window.invalid_ || window.painting_) return;
  window.invalid_ = false;
  if (window.erase_pending_) {
    window.erase_pending_ = false;
    window.picture_.marks.clear();
    window.picture_.context_log.clear();
    Changed(window, PictureChange::Erased);
  }
  if (!window.on_paint_) return;
  window.painting_ = true;
  // A copy, so that a handler that replaces the window's handler runs to its end.
  PaintHandler on_paint = window.on_paint_;
  on_paint(&window);
  window.painting_ = false;
}

}  // namespace cyclonym
