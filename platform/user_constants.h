// Constants of the window system the program speaks in: message boxes, the help viewer,
// dialog messages, keyboard-table flags and keys, with the values the program was written
// against. The Qt side turns them into Qt's own.
#pragma once

#include <cstdint>

namespace cyclonym {

// Message box styles: one button set and one icon, added together.
inline constexpr unsigned MB_OK = 0;
inline constexpr unsigned MB_YESNO = 4;
inline constexpr unsigned MB_ICONHAND = 16;
inline constexpr unsigned MB_ICONQUESTION = 32;
inline constexpr unsigned MB_ICONEXCLAMATION = 48;
inline constexpr unsigned MB_ICONINFORMATION = 64;
inline constexpr unsigned MB_TYPEMASK = 0x0F;
inline constexpr unsigned MB_ICONMASK = 0xF0;

// Replies of a message box, and the commands of a dialog's OK and Cancel.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Requests to the help viewer.
inline constexpr unsigned HELP_QUIT = 2;
inline constexpr unsigned HELP_INDEX = 3;
inline constexpr unsigned HELP_KEY = 257;

// What a dialog procedure is told: the box is about to show, or a command came.
inline constexpr unsigned WM_INITDIALOG = 0x0110;
inline constexpr unsigned WM_COMMAND = 0x0111;

// Keyboard-table entry flags.
inline constexpr std::uint8_t FVIRTKEY = 0x01;
inline constexpr std::uint8_t FSHIFT = 0x04;
inline constexpr std::uint8_t FCONTROL = 0x08;
inline constexpr std::uint8_t FALT = 0x10;
inline constexpr std::uint8_t FLASTENTRY = 0x80;

// Virtual keys the program names.
inline constexpr std::uint16_t VK_F1 = 0x70;

}  // namespace cyclonym
