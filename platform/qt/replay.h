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
#include <QPainter>
#include <QRect>

#include "platform/picture.h"

namespace cyclonym {

QColor ToQColor(COLORREF colour);

// The font texts are drawn in: the application's default font, as the program's window
// uses it. REQUIRES: a QGuiApplication exists.
QFont PictureFont();

// Draws every mark of the picture in order, in the given font.
void ReplayPicture(const Picture& picture, QPainter& painter, const QFont& font);

// The smallest box of client pixels that holds every pixel the replay may ink: the end
// points of the lines and each text's cells (its advance by the font's height). Empty for
// an empty picture.
QRect PictureBounds(const Picture& picture, const QFont& font);

}  // namespace cyclonym
