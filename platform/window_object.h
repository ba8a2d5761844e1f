// Inside the layer: what a window and a drawing context hold, and how a handle is checked.
// Only platform/*.cpp include this; everyone else sees opaque handles.
#pragma once

#include <string>

#include "platform/native_window.h"
#include "platform/picture.h"
#include "platform/types.h"
#include "platform/window.h"

namespace cyclonym {

struct WindowObject {
  PaintHandler on_paint;
  PictureListener listener;
  Picture picture;
  bool invalid = false;        // a repaint is due
  bool erase_pending = false;  // and it starts by clearing the picture
  bool painting = false;       // the paint handler is running

  // The framework's part: a window may be a child control of another, known by its id;
  // commands for it go to its command handler; on the screen it has a native side.
  WindowObject* parent = nullptr;
  int id = 0;
  CommandHandler on_command;
  NativeWindow* native = nullptr;

  // Tells the listener, if any, that the picture changed or a repaint is due.
  void Changed() const {
    if (listener) listener();
  }
};

struct DrawingContext {
  WindowObject* window = nullptr;
  ContextSerial serial = 0;
  int background_mode = OPAQUE;
  COLORREF text_colour = RGB(0, 0, 0);
  COLORREF pen_colour = RGB(0, 0, 0);
  Point position;
};

namespace platform_internal {

// The live window behind a handle, or nullptr.
WindowObject* LiveWindow(HWND window);

// The live child of parent with that id, or nullptr.
WindowObject* FindChild(const WindowObject* parent, int id);

// The window whose native side has the keyboard focus, or nullptr.
WindowObject* FocusedWindow();

// Drops every live context of the window; called when it is destroyed.
void DropContextsOf(const WindowObject* window);

}  // namespace platform_internal
}  // namespace cyclonym
