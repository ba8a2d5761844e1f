// Inside the drawing layer: what the paint cycle and the drawing contexts do to a window
// behind its public face. Only platform/window.cpp and platform/gdi.cpp include this.
#pragma once

#include "platform/picture.h"
#include "platform/types.h"
#include "platform/window.h"

namespace cyclonym {

struct DrawingContext {
  ContextSerial serial = 0;
  int background_mode = OPAQUE;
  COLORREF text_colour = RGB(0, 0, 0);
  COLORREF pen_colour = RGB(0, 0, 0);
  Point position;
};

struct WindowAccess {
  static void Invalidate(Window& window, bool erase);
  static void Update(Window& window);
  static Picture& PictureOf(Window& window) { return window.picture_; }
  static auto& Contexts(Window& window) { return window.contexts_; }
  // Tells the listener, if any, that the picture changed or a repaint is due.
  static void Changed(const Window& window, PictureChange change) {
    if (window.listener_) window.listener_(change);
  }
};

}  // namespace cyclonym
