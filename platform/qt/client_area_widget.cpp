#include "platform/qt/client_area_widget.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <utility>

#include "platform/qt/replay.h"

namespace cyclonym {

ClientAreaWidget::ClientAreaWidget(PaintHandler on_paint, QWidget* parent)
    : QWidget(parent), window_(std::move(on_paint)) {
  window_.SetPictureListener([this] {
    if (!painting_) update();
  });
}

ClientAreaWidget::~ClientAreaWidget() { window_.SetPictureListener(nullptr); }

void ClientAreaWidget::paintEvent(QPaintEvent* /*event*/) {
  painting_ = true;
  UpdateWindow(&window_);  // runs the paint handler if the window is invalid
  painting_ = false;
  painted_ = true;
  QPainter painter(this);
  // The ring is drawn in black and red for a white ground, whatever the colour scheme.
  painter.fillRect(rect(), Qt::white);
  ReplayPicture(window_.picture(), painter, PictureFont());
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
