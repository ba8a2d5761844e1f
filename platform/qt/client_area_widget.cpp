#include "platform/qt/client_area_widget.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <utility>

#include "platform/qt/replay.h"

namespace cyclonym {

ClientAreaWidget::ClientAreaWidget(PaintHandler on_paint, QWidget* parent)
    : QWidget(parent), window_(std::move(on_paint)), metrics_(PictureFont()) {
  window_.SetPictureListener([this](PictureChange change) { Changed(change); });
}

// Only what changed is repainted: the pixels a new mark may ink, and on an erase those of
// everything shown before. So a command that draws the compound again repaints the drawing
// area alone, and none of the controls below it.
void ClientAreaWidget::Changed(PictureChange change) {
  switch (change) {
    case PictureChange::Drawn: {
      // One pixel round it, for the edges of antialiased letters.
      const QRect inked =
          MarkBounds(window_.picture().marks.back(), metrics_).adjusted(-1, -1, 1, 1);
      shown_ |= inked;
      if (painting_) {
        drawn_while_painting_ |= inked;
      } else {
        Repaint(inked);
      }
      break;
    }
    case PictureChange::Erased:
      if (!painting_) Repaint(shown_);
      shown_ = QRect();
      break;
    case PictureChange::Invalidated:
      // What shows now goes, and a paint event is due to run the paint handler; what the
      // handler draws there is repainted after it (paintEvent).
      if (!painting_) Repaint(shown_.isEmpty() ? QRect(0, 0, 1, 1) : shown_);
      break;
  }
}

ClientAreaWidget::~ClientAreaWidget() { window_.SetPictureListener(nullptr); }

// The parts to repaint are gathered into one rectangle: the window system then gets the
// new pixels in one piece, where a region of many small rectangles would go to it in as
// many.
void ClientAreaWidget::Repaint(const QRect& part) {
  due_ |= part;
  update(due_);
}

void ClientAreaWidget::paintEvent(QPaintEvent* event) {
  due_ = QRect();
  painting_ = true;
  drawn_while_painting_ = QRect();
  UpdateWindow(&window_);  // runs the paint handler if the window is invalid
  painting_ = false;
  painted_ = true;
  QPainter painter(this);
  // The ring is drawn in black and red for a white ground, whatever the colour scheme.
  painter.fillRect(rect(), Qt::white);
  ReplayPicture(window_.picture(), painter, PictureFont());
  // What the paint handler drew beyond the part being painted now is painted next.
  const QRegion beyond = QRegion(drawn_while_painting_) - event->region();
  if (!beyond.isEmpty()) update(beyond);
}

void ClientAreaWidget::resizeEvent(QResizeEvent* event) {
  InvalidateRect(&window_, nullptr, true);
  QWidget::resizeEvent(event);
}

void ClientAreaWidget::showEvent(QShowEvent* event) {
  InvalidateRect(&window_, nullptr, true);
  QWidget::showEvent(event);
  if (isWindow() && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

// The first exposure and activation of a window come with its showing, whose paint event
// paints it; only those after them stand for the window uncovered.
bool ClientAreaWidget::event(QEvent* event) {
  if (isWindow()) {
    if (event->type() == QEvent::WindowDeactivate) was_inactive_ = true;
    if (event->type() == QEvent::WindowActivate && was_inactive_) RepaintUncovered();
  }
  return QWidget::event(event);
}

bool ClientAreaWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed() &&
      painted_) {
    RepaintUncovered();
  }
  return QWidget::eventFilter(watched, event);
}

void ClientAreaWidget::RepaintUncovered() {
  InvalidateRect(&window_, nullptr, true);
  UpdateWindow(&window_);
}

}  // namespace cyclonym
