// The about box: a small modal box made from the "AboutBox" template, closed by its OK
// button, by Enter and by Escape.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace cyclonym {

// Shows the box owned by owner and returns when it has been closed.
void ShowAboutBox(HWND owner);

// The box's dialog procedure: lets the dialog manager put the focus on OK at the start,
// and ends the box with result 1 on IDOK or IDCANCEL.
bool AboutBoxProc(HWND dialog, unsigned message, std::uintptr_t wparam, std::intptr_t lparam);

}  // namespace cyclonym
