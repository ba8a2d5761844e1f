#include "shell/about_box.h"

#include "platform/qt/dialog_box.h"
#include "platform/user_constants.h"
#include "resources/program_resources.h"

namespace cyclonym {

bool AboutBoxProc(QDialog* dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  switch (message) {
    case WM_INITDIALOG:
      return true;  // the box focuses its first button: OK
    case WM_COMMAND:
      if (wparam == IDOK || wparam == IDCANCEL) {
        EndDialog(dialog, 1);
        return true;
      }
      return false;
    default:
      return false;
  }
}

void ShowAboutBox(QWidget* owner) { DialogBox(ProgramInstance(), "AboutBox", owner, AboutBoxProc); }

}  // namespace cyclonym
