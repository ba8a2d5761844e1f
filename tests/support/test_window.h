// A window of the drawing layer for the length of one test, with the repaint the program's
// Redraw makes.
#pragma once

#include <utility>

#include "platform/window.h"

namespace cyclonym::testing {

class TestWindow {
 public:
  explicit TestWindow(PaintHandler on_paint = nullptr) : window_(std::move(on_paint)) {}
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND handle() { return &window_; }
  operator HWND() { return &window_; }  // NOLINT: reads like a handle on purpose
  const Picture& picture() const { return window_.picture(); }

  // Erases the client area and runs the paint handler, as the program's Redraw does.
  void Repaint() {
    InvalidateRect(&window_, nullptr, true);
    UpdateWindow(&window_);
  }

 private:
  Window window_;
};

}  // namespace cyclonym::testing
