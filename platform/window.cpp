#include "platform/window.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <utility>
#include <vector>

#include "platform/window_object.h"

namespace cyclonym {
namespace {

// Every live window. A handle is only followed after it has been found here, so a stale
// handle is refused rather than dereferenced.
std::vector<std::unique_ptr<WindowObject>>& Windows() {
  static std::vector<std::unique_ptr<WindowObject>> windows;
  return windows;
}

}  // namespace

namespace platform_internal {

WindowObject* LiveWindow(HWND window) {
  if (window == nullptr) return nullptr;
  for (const auto& w : Windows()) {
    if (w.get() == window) return w.get();
  }
  return nullptr;
}

WindowObject* FindChild(const WindowObject* parent, int id) {
  for (const auto& w : Windows()) {
    if (w->parent == parent && w->id == id) return w.get();
  }
  return nullptr;
}

WindowObject* FocusedWindow() {
  for (const auto& w : Windows()) {
    if (w->native != nullptr && w->native->HasFocus()) return w.get();
  }
  return nullptr;
}

}  // namespace platform_internal

using platform_internal::LiveWindow;

HWND CreateWindowObject(PaintHandler on_paint) {
  auto window = std::make_unique<WindowObject>();
  window->on_paint = std::move(on_paint);
  Windows().push_back(std::move(window));
  return Windows().back().get();
}

HWND CreateChildWindowObject(HWND parent, int id) {
  WindowObject* p = LiveWindow(parent);
  if (p == nullptr) return nullptr;
  HWND child = CreateWindowObject();
  child->parent = p;
  child->id = id;
  return child;
}

HWND GetParent(HWND window) {
  WindowObject* w = LiveWindow(window);
  return w != nullptr ? w->parent : nullptr;
}

int GetWindowId(HWND window) {
  WindowObject* w = LiveWindow(window);
  return w != nullptr ? w->id : 0;
}

void SetCommandHandler(HWND window, CommandHandler handler) {
  if (WindowObject* w = LiveWindow(window)) w->on_command = std::move(handler);
}

void SendCommand(HWND window, std::uint16_t id, HWND control) {
  WindowObject* w = LiveWindow(window);
  if (w == nullptr || !w->on_command) return;
  CommandHandler handler = w->on_command;  // a handler may close the window it runs for
  handler(id, control);
}

bool DestroyWindow(HWND window) {
  if (!LiveWindow(window)) return false;
  // Children go first, so that no child is left pointing at a parent that is gone.
  for (;;) {
    auto& all = Windows();
    auto child = std::find_if(all.begin(), all.end(),
                              [window](const auto& w) { return w->parent == window; });
    if (child == all.end()) break;
    DestroyWindow(child->get());
  }
  auto& windows = Windows();
  auto it = std::find_if(windows.begin(), windows.end(),
                         [window](const auto& w) { return w.get() == window; });
  if (it == windows.end()) return false;
  platform_internal::DropContextsOf(it->get());
  // Taken out of the list before it goes, so that nothing its destructor runs can find it.
  std::unique_ptr<WindowObject> doomed = std::move(*it);
  windows.erase(it);
  return true;
}

bool IsWindow(HWND window) { return LiveWindow(window) != nullptr; }

bool InvalidateRect(HWND window, const Rect* /*rect*/, bool erase) {
  WindowObject* w = LiveWindow(window);
  if (w == nullptr) return false;
  w->invalid = true;
  w->erase_pending = w->erase_pending || erase;
  w->Changed();
  return true;
}

void UpdateWindow(HWND window) {
  WindowObject* w = LiveWindow(window);
  if (w == nullptr || !w->invalid || w->painting) return;
  w->invalid = false;
  if (w->erase_pending) {
    w->erase_pending = false;
    w->picture.marks.clear();
    w->picture.context_log.clear();
    w->Changed();
  }
  if (!w->on_paint) return;
  w->painting = true;
  // A copy, so that a handler that replaces itself or destroys the window runs to its end.
  PaintHandler on_paint = w->on_paint;
  on_paint(window);
  if (WindowObject* still = LiveWindow(window)) still->painting = false;
}

const Picture& PictureOf(HWND window) {
  WindowObject* w = LiveWindow(window);
  assert(w != nullptr);
  return w->picture;
}

void SetPictureListener(HWND window, PictureListener listener) {
  if (WindowObject* w = LiveWindow(window)) w->listener = std::move(listener);
}

}  // namespace cyclonym
