// What the start-up and memory benchmarks read inside a measured process: the time of the
// end of its first paint of a top-level window, and its memory.
//
// Both the program's probe and the minimal Qt program use these, so that the two are
// measured the same way. The launcher (startup_driver.cpp) takes the time just before it
// starts the process; the probe prints the monotonic time at which the first paint of a
// top-level window has ended (the widget and its children painted and flushed), and the
// launcher subtracts.
#pragma once

#include <time.h>

#include <cstdint>
#include <functional>

class QTimer;

namespace cyclonym::bench {

// CLOCK_MONOTONIC in nanoseconds.
inline std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Milliseconds since the kernel started this process, from /proc/self/stat (in clock
// ticks, so to 10 ms at best): a rough figure for a probe run by hand.
double MillisecondsSinceProcessStart();

struct Memory {
  long peak_resident_kb = 0;  // VmHWM
  long resident_kb = 0;       // VmRSS
  long private_kb = 0;        // Private_Clean + Private_Dirty of smaps_rollup
  long private_dirty_kb = 0;  // Private_Dirty alone: the heap and the written data
};
Memory ReadMemory();

// Calls then once, from the event loop, when the first paint of a top-level window has
// ended. REQUIRES: a QApplication exists; call before the window is shown.
void AfterFirstPaint(std::function<void()> then);

// Clicks Yes, or else OK, on every message box that comes up, as long as the timer lives.
void AnswerMessageBoxes(QTimer& timer);

// Prints one line the launcher reads: "first_paint_ns=... since_start_ms=... peak_kb=...
// rss_kb=... private_kb=... private_dirty_kb=...", with first_paint_ns as given and the
// memory as it is now.
void PrintFigures(std::int64_t first_paint_ns);

}  // namespace cyclonym::bench
