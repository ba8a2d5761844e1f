// Puts a retained picture on a Qt paint device.
//
// The same replay serves the window on the screen, the images of the drawing tool and the
// tests, so all of them show the same thing. Lines are one logical pixel wide and not
// antialiased; a text is placed by the top-left corner of its first cell, which becomes
// Qt's baseline by adding the font's ascent. Coordinates are the picture's client pixels;
// the caller's transformation on the painter (a scale, a shift) applies to all of them.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "platform/picture.h"

namespace cyclonym {

QColor ToQColor(COLORREF colour);

// The labels' face and size. Every character of a label has its own 11-pixel cell, so a
// monospaced face fills the cells evenly: at 16 pixels its wide letters ink 8 of the 11
// columns and none crosses into the next cell; its capitals, 12 pixels high, start 3
// pixels below the cell's top, where the bonds meet them. Its l has a tail and its I has
// bars, so that "Cl" never reads as "CI". The file is fonts-dejavu-core's.
inline constexpr char LabelFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
inline constexpr char LabelFontFamily[] = "DejaVu Sans Mono";
inline constexpr int LabelFontPixels = 16;

// The font texts are drawn in, in the window, the drawing tool's pictures and the
// worksheets alike: LabelFontFamily at LabelFontPixels, from LabelFontFile, which is
// loaded on the first call. Without that file it warns once and Qt's nearest font of the
// same size stands in. REQUIRES: a QGuiApplication exists.
QFont PictureFont();

// Draws every mark of the picture in order, in the given font.
void ReplayPicture(const Picture& picture, QPainter& painter, const QFont& font);

// The smallest box of client pixels that holds every pixel the replay of the mark may ink.
QRect MarkBounds(const Mark& mark, const QFontMetrics& metrics);

// The smallest box of client pixels that holds every pixel the replay may ink: the end
// points of the lines and each text's cells (its advance by the font's height). Empty for
// an empty picture.
QRect PictureBounds(const Picture& picture, const QFont& font);

}  // namespace cyclonym
