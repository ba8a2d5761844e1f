// The about box: a small modal box made from the "AboutBox" resource, closed by its OK
// button, by Enter and by Escape.
#pragma once

#include <cstdint>

class QDialog;
class QWidget;

namespace cyclonym {

// Shows the box owned by owner and returns when it has been closed.
void ShowAboutBox(QWidget* owner);

// The box's dialog procedure: lets the box put the focus on OK at the start, and ends the
// box with result 1 on IDOK or IDCANCEL.
bool AboutBoxProc(QDialog* dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

}  // namespace cyclonym
