// Cyclonym: a naming drill for substituted benzenes.
#include "shell/quiz_application.h"

int main(int argc, char** argv) {
  cyclonym::QuizApplication application(cyclonym::ProgramName, argc, argv);
  application.Run();
  return 0;
}
