// cyclonym-draw: draws a ring as the program's window shows it, into a PNG, SVG or PDF file,
// or with --sheet a worksheet of random compounds and its answer key (sheet_layout.h,
// sheet_painter.h) into a PDF, or its first page into a PNG.
//
// The picture comes from the program's own drawing code on a window of the window-system
// layer, and is replayed by the same code that shows it on the screen, on white, cropped
// to its box with a small margin. The whole program lives behind RunDrawTool so that tests
// can drive it in-process.
#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "model/compound.h"
#include "platform/picture.h"
#include "tools/draw/draw_options.h"

namespace cyclonym {

// Exit statuses, as cyclonym-name has them.
inline constexpr int DrawExitDrawn = 0;    // the file was written
inline constexpr int DrawExitRefused = 1;  // the ring could not be read
inline constexpr int DrawExitUsage =
    2;  // the command line was wrong, or the file could not be written

inline constexpr int DrawMargin = 8;  // client pixels of white around the picture's box

// The picture the program's window shows for the compound record as it stands: the
// structure, and with locants the red numbers over it. Changes nothing in the record.
Picture PictureOfCompound(bool locants);

// The picture the program's window shows for this ring: the structure, and with locants
// the ring first put into the numbering of its name and the red numbers over it. Leaves
// the ring in the compound record.
Picture PictureOfRing(const RingCodes& ring, bool locants);

// Runs the tool; args excludes the program name. Every file goes through WriteOutputFile
// (output_file.h). With no font that can draw the labels (every character would be an
// empty box) it draws nothing and returns DrawExitUsage. REQUIRES: a QGuiApplication
// exists.
int RunDrawTool(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

}  // namespace cyclonym
