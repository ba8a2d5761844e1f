// Starting Qt for a program with windows, and how the desktop knows the program.
#pragma once

#include <QApplication>
#include <QIcon>
#include <memory>
#include <string_view>

#include "platform/resources.h"

namespace cyclonym {

// Starts Qt's application object for the program, or says on standard error, in one line
// that names the program, why there is no display to open windows on and returns nullptr.
// Qt's own fatal errors (a display that cannot be reached) are turned into one such line
// and exit status 1 as well, instead of an abort and its core dump.
std::unique_ptr<QApplication> StartToolkit(int& argc, char** argv);

// How the desktop knows the running program: window_class is the class of its windows on
// X11 (the second string of WM_CLASS, which a desktop entry's StartupWMClass names), and
// desktop_file_id the id of its desktop entry (without ".desktop"), which Wayland
// compositors get as its windows' application id. Set before the first window is made.
void SetDesktopIdentity(std::string_view window_class, std::string_view desktop_file_id);

// The named icon of the instance, case ignored; a null icon when there is none.
QIcon LoadIcon(HINSTANCE instance, std::string_view name);

}  // namespace cyclonym
