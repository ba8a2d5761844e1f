// Cyclonym: a naming drill for substituted benzenes.
#include "shell/quiz_application.h"

int main(int argc, char** argv) {
  cyclonym::QuizApplication application(cyclonym::ProgramName, argc, argv);
  // 0 after a normal run; a program that could not open its window says so and fails.
  return application.Run() == 0 ? 0 : 1;
}
