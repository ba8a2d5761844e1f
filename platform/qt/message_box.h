// MessageBox: the program's modal message boxes, on QMessageBox.
#pragma once

#include <string_view>

class QWidget;

namespace cyclonym {

// A message box owned by owner and modal to it alone (the help viewer, a window of its own,
// stays usable), with plain text, the caption as its whole title, and the buttons and icon
// of style (platform/user_constants.h). Returns the button pressed: IDOK, or IDYES / IDNO
// for MB_YESNO, whose default is Yes. A Yes/No box is answered by Yes or No only: Escape
// and the title bar's close button do nothing on it. On an OK box both mean OK.
int MessageBox(QWidget* owner, std::string_view text, std::string_view caption, unsigned style);

}  // namespace cyclonym
