#include "bench/probe.h"

#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

namespace cyclonym::bench {
namespace {

class FirstPaintFilter : public QObject {
 public:
  explicit FirstPaintFilter(std::function<void()> then) : then_(std::move(then)) {}

  bool eventFilter(QObject* target, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint) {
      auto* widget = qobject_cast<QWidget*>(target);
      if (widget != nullptr && widget->isWindow()) {
        seen_ = true;
        // Queued, so it runs once the paint (children and the flush to the screen included)
        // is over and control is back in the event loop.
        QTimer::singleShot(0, this, [this] {
          qApp->removeEventFilter(this);
          then_();
        });
      }
    }
    return false;
  }

 private:
  std::function<void()> then_;
  bool seen_ = false;
};

long FieldKb(const std::string& text, const char* name) {
  const std::size_t at = text.find(name);
  if (at == std::string::npos) return 0;
  return std::strtol(text.c_str() + at + std::strlen(name), nullptr, 10);
}

std::string ReadAll(const char* path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

}  // namespace

double MillisecondsSinceProcessStart() {
  // Field 22, starttime, in clock ticks since boot; the command name (field 2) may hold
  // spaces, so count from its closing parenthesis.
  const std::string stat = ReadAll("/proc/self/stat");
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  for (int i = 3; i < 22 && fields >> field; ++i) {
  }
  unsigned long long ticks = 0;
  if (!(fields >> ticks)) return -1;
  timespec boot{};
  clock_gettime(CLOCK_BOOTTIME, &boot);
  const double now_ms =
      static_cast<double>(boot.tv_sec) * 1e3 + static_cast<double>(boot.tv_nsec) / 1e6;
  return now_ms - static_cast<double>(ticks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

Memory ReadMemory() {
  Memory memory;
  const std::string status = ReadAll("/proc/self/status");
  memory.peak_resident_kb = FieldKb(status, "VmHWM:");
  memory.resident_kb = FieldKb(status, "VmRSS:");
  const std::string rollup = ReadAll("/proc/self/smaps_rollup");
  memory.private_dirty_kb = FieldKb(rollup, "Private_Dirty:");
  memory.private_kb = FieldKb(rollup, "Private_Clean:") + memory.private_dirty_kb;
  return memory;
}

void AfterFirstPaint(std::function<void()> then) {
  auto* filter = new FirstPaintFilter(std::move(then));
  filter->setParent(qApp);
  qApp->installEventFilter(filter);
}

void AnswerMessageBoxes(QTimer& timer) {
  timer.setInterval(1);
  QObject::connect(&timer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      QAbstractButton* button = box->button(QMessageBox::Yes);
      if (button == nullptr) button = box->button(QMessageBox::Ok);
      if (button != nullptr) button->click();
    }
  });
  timer.start();
}

void PrintFigures(std::int64_t first_paint_ns) {
  const Memory memory = ReadMemory();
  std::printf(
      "first_paint_ns=%lld since_start_ms=%.1f peak_kb=%ld rss_kb=%ld private_kb=%ld "
      "private_dirty_kb=%ld\n",
      static_cast<long long>(first_paint_ns), MillisecondsSinceProcessStart(),
      memory.peak_resident_kb, memory.resident_kb, memory.private_kb, memory.private_dirty_kb);
  std::fflush(stdout);
}

}  // namespace cyclonym::bench
