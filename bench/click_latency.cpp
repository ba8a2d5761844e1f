// A click as the student makes it: a real mouse click on Redraw, sent to the X server as
// input (XTEST), timed to the moment the window's repaint of its drawing area reaches the
// X server (DAMAGE), beside a minimal Qt program of the same shape that repaints its drawing
// area on the same click (click_minimal.cpp).
//
//   bench_clicks [--clicks N] CYCLONYM MINIMAL
//
// Both programs run side by side on the X server of DISPLAY, which has no window manager;
// the one being clicked is raised above the other, in turns of a few dozen clicks, so that
// both meet the same machine. Prints the median and the 90th percentile of each, and their
// ratio beside the aim.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// As fast as the minimal program: 1.0 times, within the 5 % that runs differ by.
constexpr double AimRatio = 1.05;
constexpr int DrawingAreaBottom = 260;  // client pixels; the controls lie below
constexpr int RedrawX = 355, RedrawY = 312, NewX = 85, NewY = 312;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

struct Program {
  const char* path = nullptr;
  pid_t pid = 0;
  Window window = 0;
  Damage damage = 0;
  std::vector<double> ms;
};

Display* display = nullptr;
int damage_event = 0;

pid_t Start(const char* path) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(path, path, static_cast<char*>(nullptr));
    std::perror(path);
    _exit(127);
  }
  return pid;
}

// The mapped top-level window titled as the program's, not yet taken by another program.
Window FindWindow(const std::vector<Window>& taken) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  Window found = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
  for (unsigned i = count; i-- > 0 && found == 0;) {
    if (std::find(taken.begin(), taken.end(), children[i]) != taken.end()) continue;
    char* name = nullptr;
    XWindowAttributes attributes;
    if (XFetchName(display, children[i], &name) && name != nullptr &&
        std::strcmp(name, "Cyclonym Naming") == 0 &&
        XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable) {
      found = children[i];
    }
    if (name != nullptr) XFree(name);
  }
  if (children != nullptr) XFree(children);
  return found;
}

// Reads events until one reports damage to the program's drawing area or the time is up.
bool WaitForDrawing(Program& program, Clock::time_point until) {
  while (Clock::now() < until) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != damage_event) continue;
      const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (notify.drawable == program.window && notify.area.y < DrawingAreaBottom) return true;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
  return false;
}

// Lets whatever the last click still repaints arrive and be forgotten.
void Settle(Clock::duration quiet) {
  const auto until = Clock::now() + quiet;
  while (Clock::now() < until) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}

void Click(const Program& program, int x, int y) {
  int root_x = 0, root_y = 0;
  Window child = 0;
  XTranslateCoordinates(display, program.window, DefaultRootWindow(display), x, y, &root_x, &root_y,
                        &child);
  XTestFakeMotionEvent(display, -1, root_x, root_y, 0);
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  XFlush(display);
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

int Fail(const char* why, Program* programs) {
  std::fprintf(stderr, "bench_clicks: %s\n", why);
  for (int i = 0; i < 2; ++i) {
    if (programs[i].pid > 0) kill(programs[i].pid, SIGTERM);
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int clicks = 400;
  int first = 1;
  if (argc > 2 && std::strcmp(argv[1], "--clicks") == 0) {
    clicks = std::max(10, std::atoi(argv[2]));
    first = 3;
  }
  if (argc - first != 2) {
    std::fprintf(stderr, "usage: bench_clicks [--clicks N] CYCLONYM MINIMAL\n");
    return 2;
  }
  display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "bench_clicks: cannot open the display\n");
    return 1;
  }
  int error_base = 0, major = 0, minor = 0, test_event = 0, test_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &error_base) ||
      !XTestQueryExtension(display, &test_event, &test_error, &major, &minor)) {
    std::fprintf(stderr, "bench_clicks: the X server has no DAMAGE or no XTEST\n");
    return 1;
  }
  damage_event += XDamageNotify;

  Program programs[2];
  programs[0].path = argv[first];
  programs[1].path = argv[first + 1];
  std::vector<Window> taken;
  for (Program& program : programs) {
    program.pid = Start(program.path);
    const auto until = Clock::now() + std::chrono::seconds(10);
    while ((program.window = FindWindow(taken)) == 0 && Clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (program.window == 0) return Fail("a program's window did not come up", programs);
    taken.push_back(program.window);
    program.damage = XDamageCreate(display, program.window, XDamageReportRawRectangles);
  }
  XSync(display, False);
  Settle(std::chrono::milliseconds(300));

  // A compound for the program to redraw; the minimal program repaints on any button.
  for (Program& program : programs) {
    XRaiseWindow(display, program.window);
    Settle(std::chrono::milliseconds(100));
    Click(program, NewX, NewY);
    if (!WaitForDrawing(program, Clock::now() + std::chrono::seconds(2))) {
      return Fail("New drew nothing", programs);
    }
  }

  constexpr int Turn = 40;
  for (int done = 0; done < clicks;) {
    const int turn = std::min(Turn, clicks - done);
    for (Program& program : programs) {
      XRaiseWindow(display, program.window);
      Settle(std::chrono::milliseconds(100));
      for (int i = 0; i < turn; ++i) {
        Click(program, RedrawX, RedrawY);
        const auto sent = Clock::now();
        if (!WaitForDrawing(program, sent + std::chrono::seconds(2))) {
          return Fail("a click on Redraw repainted nothing", programs);
        }
        program.ms.push_back(Milliseconds(Clock::now() - sent));
        Settle(std::chrono::milliseconds(3));
      }
    }
    done += turn;
  }

  const double ours = Percentile(programs[0].ms, 0.5), floor = Percentile(programs[1].ms, 0.5);
  std::printf(
      "  a real click on Redraw to the repaint at the X server, median (90th percentile) of %d:\n"
      "    cyclonym %.3f ms (%.3f), minimal %.3f ms (%.3f): %.2f  aim: at most %.2f  %s\n",
      clicks, ours, Percentile(programs[0].ms, 0.9), floor, Percentile(programs[1].ms, 0.9),
      ours / floor, AimRatio, ours / floor <= AimRatio ? "met" : "MISSED");
  for (Program& program : programs) {
    kill(program.pid, SIGTERM);
    waitpid(program.pid, nullptr, 0);
  }
  XCloseDisplay(display);
  return 0;
}
