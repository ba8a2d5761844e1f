// cyclonym-draw: draws a ring as the program's window shows it (ring_picture.h) into a
// PNG, SVG or PDF file, or with --sheet a worksheet of random compounds and its answer key
// (sheet_layout.h, sheet_painter.h) into a PDF, or its first page into a PNG.
//
// The whole program lives behind RunDrawTool so that tests can drive it in-process; this
// part reads the command line (draw_options.h) and reports, and leaves the pictures to
// ring_picture.h and the sheets to sheet_painter.h.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "tools/common/exit_status.h"

namespace cyclonym {

// Runs the tool and returns its exit status (exit_status.h): ExitDone when the file was
// written, ExitRefused when the ring could not be read, ExitUsage for a wrong command line
// or a file that could not be written. args excludes the program name. Every file goes
// through WriteOutputFile (output_file.h). With no font that can draw the labels (every
// character would be an empty box) it draws nothing and returns ExitUsage. REQUIRES: a
// QGuiApplication exists.
int RunDrawTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace cyclonym
