// The drill program as an application: it builds the main window, gives the quiz its
// start values, loads the keyboard table, and lets that table translate every keystroke
// for the main window before anything else sees it.
#pragma once

#include "platform/framework.h"

namespace cyclonym {

inline constexpr std::string_view ProgramName = "Cyclonym Naming";

// How the desktop matches the window to the program's menu entry: the entry's id, and the
// windows' X11 class, which the entry names as its StartupWMClass
// (packaging/io.github.cyclonym.Cyclonym.desktop). The class is the program's file name,
// whatever name it was started by.
inline constexpr std::string_view DesktopFileId = "io.github.cyclonym.Cyclonym";
inline constexpr std::string_view WindowClass = "cyclonym";

class QuizApplication : public Application {
 public:
  QuizApplication(std::string_view name, int& argc, char** argv);
  ~QuizApplication() override;

 protected:
  void StartInstance() override;
  void BuildMainWindow() override;
  bool FilterMessage(const KeyMessage& message) override;
};

}  // namespace cyclonym
