#include <QGuiApplication>
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/draw/draw_tool.h"

int main(int argc, char** argv) {
  // The tool draws into files only; it needs no display unless the user picks a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::vector<std::string_view> args(argv + 1, argv + argc);
  int qt_argc = 1;
  QGuiApplication application(qt_argc, argv);
  return cyclonym::RunDrawTool(args, std::cout, std::cerr);
}
