// The program's start, measured: the same start-up as the program's main (a QuizApplication
// and its Run), with the probe of probe.h printing the figures once the main window's
// first paint is over; then the program quits.
//
//   bench_start_cyclonym             figures at the end of the first paint
//   bench_start_cyclonym --commands  figures after a few commands given by clicks: New, a
//                                    wrong answer and OK, Redraw, New (abandoned: Yes), Cancel,
//                                    with every message box answered as it comes up
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstring>

#include "bench/probe.h"
#include "shell/main_window.h"
#include "shell/quiz_application.h"

namespace cyclonym::bench {
namespace {

void GiveCommands(QuizApplication& application) {
  MainWindow* window = application.MainWindow;
  auto click = [window](int id) {
    qobject_cast<QPushButton*>(window->Control(id))->click();
    QApplication::processEvents();
  };
  click(IdNew);
  qobject_cast<QLineEdit*>(window->Control(IdAnswer))->setText(QStringLiteral("benzene"));
  click(IdOk);
  click(IdRedraw);
  click(IdNew);
  click(IdCancel);
  QApplication::processEvents();
}

}  // namespace
}  // namespace cyclonym::bench

int main(int argc, char** argv) {
  using namespace cyclonym;
  const bool commands = argc > 1 && std::strcmp(argv[1], "--commands") == 0;
  int qt_argc = 1;  // the program takes no options; neither does its start here

  QuizApplication application(ProgramName, qt_argc, argv);
  if (QCoreApplication::instance() == nullptr) return 1;  // no display: said so already
  QTimer answerer;
  bench::AfterFirstPaint([&application, &answerer, commands] {
    const std::int64_t painted = bench::MonotonicNanoseconds();
    if (commands) {
      bench::AnswerMessageBoxes(answerer);
      bench::GiveCommands(application);
    }
    bench::PrintFigures(painted);
    QApplication::quit();
  });
  return application.Run() == 0 ? 0 : 1;
}
