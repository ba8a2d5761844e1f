// Windows of the layer: creation, the paint cycle, and access to what a window shows.
//
// A window here is the part of a toolkit window that the program draws on: its client
// area, kept as a retained picture (platform/picture.h), and its paint handler. The screen
// side (platform/qt/) attaches a widget to a window and replays its picture; without one,
// a window still draws, which is how the tests and the drawing tool use it.
//
// Everything runs on the one thread of the user interface.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/picture.h"
#include "platform/types.h"

namespace cyclonym {

// The window's paint handler: draws the whole client area again. It is run by
// UpdateWindow on an invalidated window, after the erase that the invalidation asked for.
using PaintHandler = std::function<void(HWND window)>;

// Told whenever a window's picture changes or the window is invalidated; the screen side
// uses it to schedule a repaint. It must not draw on the window.
using PictureListener = std::function<void()>;

// A new window with an empty picture, valid, nothing to paint. on_paint may be empty.
HWND CreateWindowObject(PaintHandler on_paint = nullptr);

// Destroys the window and every context still obtained on it; the handles become invalid.
// Returns false for a handle that is not a live window.
bool DestroyWindow(HWND window);

// Whether the handle names a live window.
bool IsWindow(HWND window);

// Marks the client area as needing a repaint; with erase, the repaint first clears the
// picture. rect nullptr means the whole client area, the only form the program uses; a
// given rectangle is widened to the whole client area, since a paint handler always draws
// everything again. Returns false for a handle that is not a live window.
bool InvalidateRect(HWND window, const Rect* rect, bool erase);

// If the window is invalid: erases the picture if an erase is pending, then runs the paint
// handler, all before returning. Does nothing for a valid window, and nothing when called
// again from inside its own paint handler.
void UpdateWindow(HWND window);

// What the window shows. REQUIRES: IsWindow(window).
const Picture& PictureOf(HWND window);

// Commands for a window, as WM_COMMAND brings them: the command id, and the child control
// that sent it, or nullptr for a command from no control (the keyboard table).
using CommandHandler = std::function<void(std::uint16_t id, HWND control)>;
void SetCommandHandler(HWND window, CommandHandler handler);

// Hands the window a command at once. Does nothing for a handle that is not a window or
// a window without a command handler.
void SendCommand(HWND window, std::uint16_t id, HWND control);

// A child window of parent with the given id, such as a control; destroyed with its
// parent at the latest. nullptr when parent is not a window.
HWND CreateChildWindowObject(HWND parent, int id);

// The parent of a child window (nullptr for a top-level one) and the id it was made with.
HWND GetParent(HWND window);
int GetWindowId(HWND window);

// Replaces the window's listener; an empty one removes it. Does nothing for a handle that
// is not a live window.
void SetPictureListener(HWND window, PictureListener listener);

}  // namespace cyclonym
