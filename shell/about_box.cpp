#include "shell/about_box.h"

#include "platform/user.h"
#include "platform/user_constants.h"
#include "resources/program_resources.h"

namespace cyclonym {

bool AboutBoxProc(HWND dialog, unsigned message, std::uintptr_t wparam, std::intptr_t) {
  switch (message) {
    case WM_INITDIALOG:
      return true;  // the dialog manager focuses the first item that takes it: OK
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

void ShowAboutBox(HWND owner) {
  DLGPROC procedure = MakeProcInstance(AboutBoxProc, ProgramInstance());
  DialogBox(ProgramInstance(), "AboutBox", owner, procedure);
  FreeProcInstance(procedure);
}

}  // namespace cyclonym
