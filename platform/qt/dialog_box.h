// DialogBox: modal dialog boxes made from the program's dialog resources, on QDialog.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/resources.h"

class QDialog;
class QWidget;

namespace cyclonym {

// A dialog procedure: gets the dialog, the message (WM_INITDIALOG before the box shows,
// WM_COMMAND with the item's id in wparam for a click on a button, IDOK for Enter, IDCANCEL
// for Escape and for the window manager's close request) and returns whether it handled it.
using DLGPROC = bool (*)(QDialog* dialog, unsigned message, std::uintptr_t wparam,
                         std::intptr_t lparam);

// Runs the modal dialog made from the instance's dialog resource of that name (case
// ignored), owned by owner and modal to it alone, until its procedure calls EndDialog;
// returns the result given there, or -1 when there is no such resource or no procedure.
//
// The box has a modal frame and no title bar: the window manager is asked for no
// decoration, and the box draws the frame itself, so that it looks the same under any
// window manager. It is placed from the owner's client area as the resource says. Its
// items stand in the order of their places from the top, each centred across the box, with
// the gaps the resource gives between them, and the box is as large as the resource says
// or as its texts need in the font in use, so that no text is ever cut off. When the
// procedure answers WM_INITDIALOG with true, the first button has the focus.
int DialogBox(HINSTANCE instance, std::string_view name, QWidget* owner, DLGPROC procedure);

// Ends the dialog's modal loop with the result. False for no dialog.
bool EndDialog(QDialog* dialog, int result);

}  // namespace cyclonym
