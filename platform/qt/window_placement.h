// MoveWindow: places a top-level window by its outer frame, in screen pixels.
#pragma once

class QWidget;

namespace cyclonym {

// Places the window's outer frame at left, top with the width and height given; with
// repaint, the client area is repainted. The frame's own size is known only once the
// window manager has framed the window, some time after it is first shown, so the
// placement is made again whenever the frame's margins change, and only then: a window the
// user has moved or sized since stays where the user put it.
void MoveWindow(QWidget* window, int left, int top, int width, int height, bool repaint);

}  // namespace cyclonym
