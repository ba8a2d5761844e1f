#include "platform/qt/client_area_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/replay.h"
#include "platform/window.h"

namespace cyclonym {

ClientAreaWidget::ClientAreaWidget(HWND window, QWidget* parent)
    : QWidget(parent), window_(window) {
  SetPictureListener(window_, [this] {
    if (!painting_) update();
  });
}

ClientAreaWidget::~ClientAreaWidget() { SetPictureListener(window_, nullptr); }

void ClientAreaWidget::paintEvent(QPaintEvent* /*event*/) {
  painting_ = true;
  UpdateWindow(window_);  // runs the paint handler if the window is invalid
  painting_ = false;
  QPainter painter(this);
  // The ring is drawn in black and red for a white ground, whatever the colour scheme.
  painter.fillRect(rect(), Qt::white);
  if (IsWindow(window_)) ReplayPicture(PictureOf(window_), painter, PictureFont());
}

void ClientAreaWidget::resizeEvent(QResizeEvent* event) {
  InvalidateRect(window_, nullptr, true);
  QWidget::resizeEvent(event);
}

void ClientAreaWidget::showEvent(QShowEvent* event) {
  InvalidateRect(window_, nullptr, true);
  QWidget::showEvent(event);
}

}  // namespace cyclonym
