// The screen side of a window: a QWidget that shows the window's retained picture, and
// repaints only the part of it that changed.
//
// The widget takes the part of the toolkit's paint message. When Qt shows or resizes it,
// the window is invalidated with an erase, and the next paint event runs the window's
// paint handler (through UpdateWindow) before it replays the picture. Drawing done outside
// the paint cycle lands in the picture, and the widget just schedules a repaint for it.
//
// The window system runs a window's paint handler whenever the window is uncovered, and Qt
// repaints an uncovered window from its own buffer instead; so a top-level widget runs the
// handler on what stands for that moment: the window exposed again, or made active again,
// as when a message box, a dialog or another program's window goes away.
#pragma once

#include <QFontMetrics>
#include <QRect>
#include <QWidget>

#include "platform/window.h"

namespace cyclonym {

class ClientAreaWidget : public QWidget {
 public:
  // A widget with a window of its own, which on_paint paints.
  explicit ClientAreaWidget(PaintHandler on_paint, QWidget* parent = nullptr);
  ~ClientAreaWidget() override;

  // The window whose picture the widget shows.
  HWND window() { return &window_; }
  const Picture& picture() const { return window_.picture(); }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Changed(PictureChange change);
  void Repaint(const QRect& part);
  void RepaintUncovered();

  Window window_;
  QFontMetrics metrics_;        // of the picture's font, for the boxes that marks ink
  QRect shown_;                 // what the marks drawn since the last erase may ink
  QRect drawn_while_painting_;  // what the paint handler inked during a paint event
  QRect due_;                   // what is to be repainted at the next paint event
  bool painting_ = false;       // changes made while painting need no new repaint
  bool painted_ = false;        // the first paint event has come
  bool was_inactive_ = false;   // the window has been inactive since it was shown
};

}  // namespace cyclonym
