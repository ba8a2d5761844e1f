// The main of help_tests: one QApplication for the whole program, on the offscreen
// platform when there is no display, so that the viewer's tests run anywhere.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  const bool has_display =
      !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !has_display) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
