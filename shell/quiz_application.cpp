#include "shell/quiz_application.h"

#include "quiz/commands.h"
#include "quiz/quiz_state.h"
#include "resources/program_resources.h"
#include "shell/main_window.h"

namespace cyclonym {

QuizApplication::QuizApplication(std::string_view name, int& argc, char** argv)
    : Application(name, argc, argv) {
  SetDesktopIdentity(WindowClass, DesktopFileId);
}

QuizApplication::~QuizApplication() {
  // The quiz must not reach a window that is gone.
  SetQuizHost(nullptr);
}

void QuizApplication::StartInstance() {
  Application::StartInstance();
  KeyboardTable = LoadAccelerators(ProgramInstance(), "CyclonymKeys");
}

void QuizApplication::BuildMainWindow() {
  auto window = std::make_unique<cyclonym::MainWindow>(nullptr, ProgramName);
  SetQuizHost(window.get());
  MainWindow = std::move(window);
  // The quiz has its start values before the window can first paint.
  StartQuizState();
}

bool QuizApplication::FilterMessage(const KeyMessage& message) {
  return KeyboardTable != nullptr &&
         TranslateAccelerator(MainWindow->handle(), KeyboardTable, message);
}

}  // namespace cyclonym
