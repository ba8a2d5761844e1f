// A window of the window-system layer for the length of one test, destroyed at its end
// even when the test fails halfway.
#pragma once

#include <utility>

#include "platform/window.h"

namespace cyclonym::testing {

class TestWindow {
 public:
  explicit TestWindow(PaintHandler on_paint = nullptr)
      : window_(CreateWindowObject(std::move(on_paint))) {}
  ~TestWindow() { DestroyWindow(window_); }
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND handle() const { return window_; }
  operator HWND() const { return window_; }  // NOLINT: reads like a handle on purpose
  const Picture& picture() const { return PictureOf(window_); }

  // Erases the client area and runs the paint handler, as the program's Redraw does.
  void Repaint() const {
    InvalidateRect(window_, nullptr, true);
    UpdateWindow(window_);
  }

 private:
  HWND window_;
};

}  // namespace cyclonym::testing
