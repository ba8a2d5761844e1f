#include <QGuiApplication>
#include <QHashSeed>
#include <iostream>
#include <string_view>
#include <vector>

#include "tools/draw/draw_tool.h"

int main(int argc, char** argv) {
  // The tool draws into files only; it needs no display unless the user picks a platform.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The same command line gives the same file, byte for byte but for the PDF's creation
  // date: Qt's PDF writer lists fonts in the order of a hash table, which a random seed
  // would shuffle from run to run.
  QHashSeed::setDeterministicGlobalSeed();
  std::vector<std::string_view> args(argv + 1, argv + argc);
  int qt_argc = 1;
  QGuiApplication application(qt_argc, argv);
  return cyclonym::RunDrawTool(args, std::cout, std::cerr);
}
