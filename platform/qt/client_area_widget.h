// The screen side of a window: a QWidget that shows the window's retained picture.
//
// The widget takes the part of the toolkit's paint message. When Qt shows or resizes it,
// the window is invalidated with an erase, and the next paint event runs the window's
// paint handler (through UpdateWindow) before it replays the picture. Drawing done outside
// the paint cycle lands in the picture, and the widget just schedules a repaint for it.
#pragma once

#include <QWidget>

#include "platform/types.h"

namespace cyclonym {

class ClientAreaWidget : public QWidget {
 public:
  // REQUIRES: IsWindow(window), for as long as the widget lives; the caller owns both.
  explicit ClientAreaWidget(HWND window, QWidget* parent = nullptr);
  ~ClientAreaWidget() override;

  HWND window() const { return window_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  HWND window_;
  bool painting_ = false;  // changes made while painting need no new repaint
};

}  // namespace cyclonym
