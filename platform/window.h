// A window's client area as the program draws on it: its retained picture and its paint
// cycle.
//
// A window here is the part of a toolkit window that the program draws on. Its client area
// is kept as a retained picture (platform/picture.h), the lines and texts drawn since it
// was last erased, and its paint handler draws it again. The screen side
// (platform/qt/client_area_widget.h) shows a window's picture in a widget; without one, a
// window still draws, which is how the tests and the drawing tool use it.
//
// A window is owned by whoever makes it, and its handle (HWND) is its address: valid for as
// long as the window lives. Everything runs on the one thread of the user interface.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/picture.h"
#include "platform/types.h"

namespace cyclonym {

// The window's paint handler: draws the whole client area again. It is run by
// UpdateWindow on an invalidated window, after the erase that the invalidation asked for.
using PaintHandler = std::function<void(HWND window)>;

// What changed: the window was invalidated (a repaint is due), its picture was erased, or a
// mark was drawn (the picture's last mark).
enum class PictureChange { Invalidated, Erased, Drawn };

// Told whenever a window's picture changes or the window is invalidated; the screen side
// uses it to schedule a repaint of what changed. It must not draw on the window.
using PictureListener = std::function<void(PictureChange change)>;

struct DrawingContext;

class Window {
 public:
  // A window with an empty picture, valid (nothing to paint). on_paint may be empty.
  explicit Window(PaintHandler on_paint = nullptr);
  ~Window();  // the contexts still obtained on it go with it
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // What the window shows.
  const Picture& picture() const { return picture_; }

  // Replaces the listener; an empty one removes it.
  void SetPictureListener(PictureListener listener) { listener_ = std::move(listener); }

 private:
  friend struct WindowAccess;  // the paint cycle and the drawing contexts
  PaintHandler on_paint_;
  PictureListener listener_;
  Picture picture_;
  bool invalid_ = false;                                   // a repaint is due
  bool erase_pending_ = false;                             // and it starts by clearing the picture
  bool painting_ = false;                                  // the paint handler is running
  std::vector<std::unique_ptr<DrawingContext>> contexts_;  // obtained and not yet released
};

// Marks the client area as needing a repaint; with erase, the repaint first clears the
// picture. rect nullptr means the whole client area, the only form the program uses; a
// given rectangle is widened to the whole client area, since a paint handler always draws
// everything again. False for no window.
bool InvalidateRect(HWND window, const Rect* rect, bool erase);

// If the window is invalid: erases the picture if an erase is pending, then runs the paint
// handler, all before returning. Does nothing for a valid window, and nothing when called
// again from inside its own paint handler.
void UpdateWindow(HWND window);

// What the window shows. REQUIRES: window is not nullptr.
const Picture& PictureOf(HWND window);

}  // namespace cyclonym
