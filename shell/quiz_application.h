// The drill program as an application around Qt's: it builds the main window, gives the
// quiz its start values, loads the keyboard table, and lets that table translate every
// keystroke for the main window before anything else sees it.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <string_view>

#include "platform/accelerators.h"
#include "shell/main_window.h"

namespace cyclonym {

inline constexpr std::string_view ProgramName = "Cyclonym Naming";

// How the desktop matches the window to the program's menu entry: the entry's id, and the
// windows' X11 class, which the entry names as its StartupWMClass
// (packaging/io.github.cyclonym.Cyclonym.desktop). The class is the program's file name,
// whatever name it was started by.
inline constexpr std::string_view DesktopFileId = "io.github.cyclonym.Cyclonym";
inline constexpr std::string_view WindowClass = "cyclonym";

class QuizApplication : public QObject {
 public:
  // Starts Qt (once per process) and records the name; no window yet. Without a display
  // the status is 1 and nothing more happens.
  QuizApplication(std::string_view name, int& argc, char** argv);
  ~QuizApplication() override;

  // Runs StartInstance when the status is still 0, then Qt's message loop until the main
  // window has been destroyed. A main window that cannot be made is reported in a message
  // box and ends the program without a loop. Returns the status.
  int Run();

  // Only the start: StartInstance when the status is still 0. True when the main window is
  // up; Run goes on into the message loop. Tests start the program without a loop of its
  // own and drive it by events.
  bool Start();

  const std::string& name() const { return name_; }

  int Status = 0;
  // The main window while it lives; it is destroyed when it closes.
  QPointer<cyclonym::MainWindow> MainWindow;
  HACCEL KeyboardTable = nullptr;

 protected:
  // The start of this running copy: the main window is built and shown, then the keyboard
  // table is loaded.
  void StartInstance();
  // Builds the main window into MainWindow and gives the quiz its start values.
  void BuildMainWindow();
  // Looks at each keystroke for the main window before anything else does; returns true
  // when it has handled it.
  bool FilterMessage(const Keystroke& key);

  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  std::string name_;
  std::unique_ptr<QApplication> qt_;
  // A menu event from the keyboard has just opened the context menu: the Menu key that
  // follows it does not open it again.
  bool menu_key_handled_ = false;
};

}  // namespace cyclonym
