// The floor for start-up and memory: a plain Qt Widgets program of the program's shape, a
// 450x400 window with seven push buttons and a line edit at the program's pixel places,
// and nothing else. It prints its figures (probe.h) once its first paint is over and
// quits.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "bench/probe.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  cyclonym::bench::AfterFirstPaint([] {
    cyclonym::bench::PrintFigures(cyclonym::bench::MonotonicNanoseconds());
    QApplication::quit();
  });

  QWidget window;
  window.setWindowTitle(QStringLiteral("Cyclonym Naming"));
  struct Button {
    const char* text;
    int left, top;
  };
  const Button buttons[] = {{"&New", 50, 300},   {"&OK", 140, 300},   {"&Cancel", 230, 300},
                            {"&Redraw", 320, 300}, {"&About", 80, 335}, {"&Help", 180, 335},
                            {"&Exit", 280, 335}};
  for (const Button& b : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(b.text), &window);
    button->setGeometry(b.left, b.top, 70, 24);
  }
  auto* answer = new QLineEdit(&window);
  answer->setGeometry(30, 265, 380, 24);
  window.move(50, 10);
  window.resize(450, 400);
  window.show();
  return QApplication::exec();
}
