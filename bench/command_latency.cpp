// How long the student waits for a command, in the running program: from the click on New
// or Redraw to the end of the main window's repaint that replays the new picture.
//
// New: blank the drawing area, generate a compound, draw it, name it, repaint. Redraw: blank,
// turn the ring into the numbering of its name, draw it with its position numbers,
// repaint. Aim: under 2 ms each, an eighth of a 60 Hz frame. Each New is timed as the
// first New of a session runs, with no question to ask: when there is one, the student's
// time in its box is no part of the program's.
//
//   bench_commands [--repeats N]
#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/probe.h"
#include "quiz/quiz_state.h"
#include "shell/main_window.h"
#include "shell/quiz_application.h"

namespace cyclonym::bench {
namespace {

constexpr double AimMs = 2.0;
constexpr std::uint8_t NoCompoundYet = 255;  // Attempts before the first compound

// Counts the paint events the main window has had delivered.
class PaintCounter : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

struct Timings {
  std::vector<double> command_ms;  // the click until the command returns
  std::vector<double> shown_ms;    // the click until the repaint is over
};

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[at];
}

class Bench {
 public:
  Bench(QuizApplication& application) : window_(application.MainWindow) {
    window_->installEventFilter(&counter_);
  }

  QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(window_->Control(id)); }

  // Clicks the button and lets the event loop run until the main window has repainted.
  void Time(int id, Timings* timings) {
    QPushButton* button = Button(id);
    const int before = counter_.paints;
    const std::int64_t start = MonotonicNanoseconds();
    button->click();
    const std::int64_t returned = MonotonicNanoseconds();
    for (int round = 0; counter_.paints == before && round < 1000; ++round) {
      QApplication::processEvents();
    }
    const std::int64_t shown = MonotonicNanoseconds();
    if (counter_.paints == before) {
      std::fprintf(stderr, "the window did not repaint after a command\n");
      std::exit(1);
    }
    if (timings != nullptr) {
      timings->command_ms.push_back(static_cast<double>(returned - start) / 1e6);
      timings->shown_ms.push_back(static_cast<double>(shown - start) / 1e6);
    }
  }

  void New(Timings* timings) {
    QuizState.Attempts = NoCompoundYet;
    Time(IdNew, timings);
  }
  void Redraw(Timings* timings) { Time(IdRedraw, timings); }

 private:
  MainWindow* window_;
  PaintCounter counter_;
};

void Report(const char* name, const Timings& t) {
  const double median = Percentile(t.shown_ms, 0.5);
  std::printf(
      "  %-8s %7.3f ms median to the repainted window (command alone %.3f ms); "
      "99th percentile %.3f ms, slowest %.3f ms  aim: under %.1f ms  %s\n",
      name, median, Percentile(t.command_ms, 0.5), Percentile(t.shown_ms, 0.99),
      Percentile(t.shown_ms, 1.0), AimMs, median < AimMs ? "met" : "MISSED");
}

int Main(int argc, char** argv) {
  int repeats = 1000;
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "--repeats") == 0) repeats = std::max(1, std::atoi(argv[i + 1]));
  }
  int qt_argc = 1;
  QuizApplication application(ProgramName, qt_argc, argv);
  if (!application.Start()) return 1;
  if (!QTest::qWaitForWindowExposed(application.MainWindow)) return 1;
  QApplication::processEvents();

  Bench bench(application);
  for (int i = 0; i < 50; ++i) {  // warm caches and the font's glyphs
    bench.New(nullptr);
    bench.Redraw(nullptr);
  }
  Timings news, redraws;
  for (int i = 0; i < repeats; ++i) {
    bench.New(&news);
    bench.Redraw(&redraws);
  }
  std::printf("command latency, click to repainted window (%d of each, in turn)\n", repeats);
  Report("New", news);
  Report("Redraw", redraws);
  return 0;
}

}  // namespace
}  // namespace cyclonym::bench

int main(int argc, char** argv) { return cyclonym::bench::Main(argc, argv); }
