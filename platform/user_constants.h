// Constants of the window manager's message boxes, help viewer and commands, with the
// values the program was written against. The quiz speaks in these words; the screen side
// turns them into its toolkit's own.
#pragma once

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

// Replies of a message box.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Requests to the help viewer.
inline constexpr unsigned HELP_QUIT = 2;
inline constexpr unsigned HELP_INDEX = 3;
inline constexpr unsigned HELP_KEY = 257;

}  // namespace cyclonym
