// The window manager's operations on windows and controls, message boxes and dialog
// boxes. Texts are UTF-8; character positions count characters of the text as the control
// holds it, from 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/resources.h"
#include "platform/types.h"

namespace cyclonym {

// The child control of window with that id, or nullptr.
HWND GetDlgItem(HWND window, int id);

// Gives the control the keyboard focus; returns the window that had it, or nullptr.
HWND SetFocus(HWND window);

// The window's text, cut to capacity - 1 bytes before any character that would not fit
// whole, zero-terminated. Returns the bytes copied; 0 for a handle that is not a window.
// REQUIRES: capacity >= 1.
int GetWindowText(HWND window, char* buffer, int capacity);

// Only the characters from start up to, not including, end of the window's text (both
// kept within the text), copied as GetWindowText copies.
int GetWindowTextRange(HWND window, std::size_t start, std::size_t end, char* buffer, int capacity);

bool SetWindowText(HWND window, std::string_view text);

// The selection of an edit control, as the edit message EM_GETSEL gives it: the start in
// the low 16 bits, the end in the high 16 bits; start equals end when nothing is selected.
std::uint32_t GetEditSelection(HWND edit);

// Places the window's outer frame, in screen pixels.
bool MoveWindow(HWND window, int left, int top, int width, int height, bool repaint);

// A modal message box owned by owner, with plain text, caption, and the buttons and icon
// of style; returns the button pressed (IDOK, or IDYES / IDNO for MB_YESNO).
int MessageBox(HWND owner, std::string_view text, std::string_view caption, unsigned style);

// Dialog boxes from templates, driven by a dialog procedure. The procedure gets the
// dialog's window, the message (WM_INITDIALOG, WM_COMMAND with the item id in wparam)
// and returns whether it handled it.
using DLGPROC = bool (*)(HWND dialog, unsigned message, std::uintptr_t wparam,
                         std::intptr_t lparam);
DLGPROC MakeProcInstance(DLGPROC procedure, HINSTANCE instance);
void FreeProcInstance(DLGPROC procedure);

// Runs the modal dialog made from the instance's template until its procedure calls
// EndDialog; returns the result given there, or -1 when the template is missing or damaged.
int DialogBox(HINSTANCE instance, std::string_view template_name, HWND owner, DLGPROC procedure);
bool EndDialog(HWND dialog, int result);

// Copies UTF-8 text into buffer: zero-terminated, at most buffer.size() - 1 bytes, and
// never ending in part of a character. A byte that is not valid UTF-8 counts as one
// character of its own. Returns the bytes copied. REQUIRES: buffer is not empty.
std::size_t CopyText(std::string_view text, std::span<char> buffer);

}  // namespace cyclonym
