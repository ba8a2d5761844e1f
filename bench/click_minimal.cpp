// The floor for a click: a plain Qt Widgets program of the program's shape (a 450x400
// window, seven push buttons and a line edit at the program's pixel places) whose drawing
// area draws a ring of nine lines and six labels, and repaints it when Redraw is clicked.
// It stays open until it is killed; bench_clicks clicks it.
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

#include "bench/minimal_shape.h"

namespace {

class Window : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QPoint ring[] = {{245, 70}, {290, 96}, {290, 148}, {245, 174}, {200, 148}, {200, 96}};
    for (int i = 0; i < 6; ++i) painter.drawLine(ring[i], ring[(i + 1) % 6]);
    for (int i = 0; i < 3; ++i) painter.drawLine(ring[2 * i] + QPoint(0, 8), ring[2 * i + 1]);
    painter.setPen(Qt::red);
    for (int i = 0; i < 6; ++i) painter.drawText(ring[i] + QPoint(12, 4), QString::number(i + 1));
  }
};

}  // namespace

int main(int argc, char** argv) {
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  Window window;
  for (QPushButton* button : cyclonym::bench::MakeProgramShape(window)) {
    // Like the program's, a button takes no focus, so that a click repaints only the button
    // and the drawing area; the drawing area is repainted, as a program that draws again on
    // a click does.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QPushButton::clicked, &window,
                     [&window] { window.update(0, 0, 450, 260); });
  }
  window.show();
  (void)argc;
  return QApplication::exec();
}
