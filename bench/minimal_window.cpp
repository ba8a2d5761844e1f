// The floor for start-up and memory: a plain Qt Widgets program of the program's shape, a
// 450x400 window with seven push buttons and a line edit at the program's pixel places,
// and nothing else. It prints its figures (probe.h) once its first paint is over and
// quits.
//
//   bench_start_minimal             figures at the end of the first paint
//   bench_start_minimal --commands  figures after the message boxes that the program's
//                                   probe meets in its commands, shown the plain Qt way
//                                   and answered as they come up
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "bench/minimal_shape.h"
#include "bench/probe.h"

int main(int argc, char** argv) {
  const bool commands = argc > 1 && std::strcmp(argv[1], "--commands") == 0;
  int qt_argc = 1;
  QApplication application(qt_argc, argv);
  QWidget window;
  QTimer answerer;
  cyclonym::bench::AfterFirstPaint([&window, &answerer, commands] {
    const std::int64_t painted = cyclonym::bench::MonotonicNanoseconds();
    if (commands) {
      cyclonym::bench::AnswerMessageBoxes(answerer);
      window.findChild<QLineEdit*>()->setText(QStringLiteral("benzene"));
      QMessageBox::critical(&window, QStringLiteral("Error"),
                            QStringLiteral("The name you entered is incorrect."));
      if (QMessageBox::question(&window, QStringLiteral("New Compound?"),
                                QStringLiteral("Do you wish to abandon this compound?")) ==
          QMessageBox::Yes) {
        QMessageBox::information(&window, QStringLiteral("The Correct Answer"),
                                 QStringLiteral("4-bromo-2-nitrophenol"));
      }
      QApplication::processEvents();
    }
    cyclonym::bench::PrintFigures(painted);
    QApplication::quit();
  });

  cyclonym::bench::MakeProgramShape(window);
  window.show();
  return QApplication::exec();
}
