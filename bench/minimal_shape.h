// The shape of the program's window that the minimal Qt programs of the benchmarks share: the
// title, seven push buttons and a line edit at the program's pixel places, and the outer
// place and size, made of plain Qt widgets.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <vector>

namespace cyclonym::bench {

// Gives the window the program's title, controls, place and size; returns the buttons in
// the program's order (New, OK, Cancel, Redraw, About, Help, Exit).
inline std::vector<QPushButton*> MakeProgramShape(QWidget& window) {
  window.setWindowTitle(QStringLiteral("Cyclonym Naming"));
  struct Button {
    const char* text;
    int left, top;
  };
  const Button buttons[] = {{"&New", 50, 300},     {"&OK", 140, 300},   {"&Cancel", 230, 300},
                            {"&Redraw", 320, 300}, {"&About", 80, 335}, {"&Help", 180, 335},
                            {"&Exit", 280, 335}};
  std::vector<QPushButton*> made;
  for (const Button& b : buttons) {
    auto* button = new QPushButton(QString::fromLatin1(b.text), &window);
    button->setGeometry(b.left, b.top, 70, 24);
    made.push_back(button);
  }
  auto* answer = new QLineEdit(&window);
  answer->setGeometry(30, 265, 380, 24);
  window.move(50, 10);
  window.resize(450, 400);
  return made;
}

}  // namespace cyclonym::bench
