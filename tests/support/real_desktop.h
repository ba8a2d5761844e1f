// Input and measurements through the X server itself, for the window tests that run on a
// real desktop (tests/support/desktop.sh: Xvfb with openbox). Keys and clicks go in by
// XTEST (xdotool), as a keyboard and a mouse give them, so they take the route a user's
// do: through the window manager, focus, modality and all. What the desktop shows (a
// window's title, its frame) is read back with xprop and xwininfo, not from Qt.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>

namespace cyclonym::testing {

// True on a desktop with a window manager; tests that need one skip themselves elsewhere.
inline bool OnRealDesktop() {
  return qgetenv("CYCLONYM_DESKTOP") == "openbox" &&
         QGuiApplication::platformName() == QLatin1String("xcb");
}
inline const char* NoDesktopReason() {
  return "needs a window manager: runs under tests/support/desktop.sh (Xvfb and openbox)";
}

// Runs a program of the desktop's tools and gives its output; empty when it failed.
inline QString RunTool(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(10000) || process.exitCode() != 0) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Keeps the event loop going until done() holds or the time is up; the result of done().
inline bool WaitUntil(const std::function<bool()>& done, int milliseconds = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return done();
    QTest::qWait(10);
  }
  return true;
}

// Lets what the X server has queued for the program arrive and be handled.
inline void Settle(int milliseconds = 150) { QTest::qWait(milliseconds); }

// A key as a keyboard gives it, in xdotool's names: "Escape", "alt+F4", "space", "Right".
inline void RealKey(const QString& keys) {
  RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
  Settle();
}

// Text typed key by key.
inline void RealType(const QString& text) {
  RunTool(QStringLiteral("xdotool"),
          {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), text});
  Settle();
}

// A click of the left button at a point of the screen.
inline void RealClickAt(QPoint screen) {
  RunTool(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()),
           QStringLiteral("click"), QStringLiteral("1")});
  Settle();
}

// A click in the middle of a widget, as the mouse makes it.
inline void RealClick(const QWidget* widget) {
  RealClickAt(widget->mapToGlobal(widget->rect().center()));
}

// The title the window manager shows: the window's _NET_WM_NAME.
inline std::string DesktopTitle(const QWidget* window) {
  const QString out =
      RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                        QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
  const qsizetype first = out.indexOf(QLatin1Char('"')), last = out.lastIndexOf(QLatin1Char('"'));
  if (first < 0 || last <= first) return {};
  return out.mid(first + 1, last - first - 1).toStdString();
}

// The outer frame of a top-level window in screen pixels, as the window manager drew it:
// the client window's place (xwininfo) widened by the frame extents the window manager
// announced (_NET_FRAME_EXTENTS). Null when either is unknown.
inline QRect DesktopFrame(const QWidget* window) {
  const QString id = QString::number(window->winId());
  const QString info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  const QString extents = RunTool(
      QStringLiteral("xprop"),
      {QStringLiteral("-id"), id, QStringLiteral("-notype"), QStringLiteral("_NET_FRAME_EXTENTS")});
  auto field = [&info](const char* name) {
    const qsizetype at = info.indexOf(QLatin1String(name));
    if (at < 0) return -1;
    return info.mid(at + qsizetype(qstrlen(name)))
        .section(QLatin1Char('\n'), 0, 0)
        .trimmed()
        .toInt();
  };
  const int x = field("Absolute upper-left X:"), y = field("Absolute upper-left Y:");
  const int width = field("Width:"), height = field("Height:");
  const QStringList margins =
      extents.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (x < 0 || y < 0 || width <= 0 || height <= 0 || margins.size() != 4) return {};
  const int left = margins[0].trimmed().toInt(), right = margins[1].trimmed().toInt();
  const int top = margins[2].trimmed().toInt(), bottom = margins[3].trimmed().toInt();
  return {x - left, y - top, width + left + right, height + top + bottom};
}

}  // namespace cyclonym::testing
