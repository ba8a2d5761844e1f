// The picture on real pixels, on Qt's offscreen platform. Catches: a replay that puts text
// by its baseline instead of the top of its cell, misses lines or draws them elsewhere,
// loses the red of the numbers, inks blank cells, or spills outside the box that the
// drawing tool crops to; and a window widget that does not run the paint handler when it
// is shown or does not show what is drawn outside the paint cycle. Whole images are never
// compared: fonts differ between machines.
#include "platform/qt/replay.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "drawing/locants.h"
#include "drawing/structure.h"
#include "model/compound.h"
#include "platform/gdi.h"
#include "platform/qt/client_area_widget.h"
#include "tests/support/rings.h"
#include "tests/support/test_window.h"

namespace cyclonym {
namespace {

using testing::RingOf;
using testing::TestWindow;

bool IsBlack(QRgb p) { return qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0; }
bool IsWhite(QRgb p) { return p == qRgb(255, 255, 255); }
bool IsInked(QRgb p) { return qRed(p) < 160 && qGreen(p) < 160 && qBlue(p) < 160; }
bool IsReddish(QRgb p) { return qRed(p) >= 200 && qGreen(p) <= 110 && qBlue(p) <= 110; }

// Whether the pixel or one of its eight neighbours is black: where a one-pixel line
// passes between two pixels is the rasteriser's choice.
bool BlackNear(const QImage& image, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (IsBlack(image.pixel(x + dx, y + dy))) return true;
    }
  }
  return false;
}

int CountIn(const QImage& image, const QRect& cell, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  }
  return n;
}

class ReplayedCompound : public ::testing::Test {
 protected:
  void SetUp() override {
    PlaceRing(RingOf("NH2,Br,H,CH3,NO2,H"));
    DrawStructure(window_);
    DrawLocants(window_);
    image_ = QImage(450, 400, QImage::Format_RGB32);
    image_.fill(Qt::white);
    QPainter painter(&image_);
    ReplayPicture(window_.picture(), painter, PictureFont());
  }

  const Picture& picture() const { return window_.picture(); }

  // The cell of one character: 11 pixels wide, one font height high.
  static QRect CellAt(Point origin) {
    return QRect(origin.x, origin.y, 11, QFontMetrics(PictureFont()).height());
  }

  TestWindow window_;
  QImage image_;
};

TEST_F(ReplayedCompound, LinesAndBondsAreBlackWhereTheGeometryPutsThem) {
  for (const LineMark& line : picture().Lines()) {
    for (double t : {0.2, 0.5, 0.8}) {
      int x = static_cast<int>(std::lround(line.from.x + t * (line.to.x - line.from.x)));
      int y = static_cast<int>(std::lround(line.from.y + t * (line.to.y - line.from.y)));
      EXPECT_TRUE(BlackNear(image_, x, y))
          << "line from (" << line.from.x << ", " << line.from.y << ") at t = " << t;
    }
  }
  // Positions 3 and 6 hold hydrogen: no bond below or above the ring.
  for (int y = 175; y <= 213; ++y) EXPECT_TRUE(IsWhite(image_.pixel(215, y))) << "y " << y;
  for (int y = 41; y <= 80; ++y) EXPECT_TRUE(IsWhite(image_.pixel(215, y))) << "y " << y;
}

TEST_F(ReplayedCompound, NumbersAreRedAndLabelCellsInkedExceptBlanks) {
  int numbers = 0;
  int inked = 0;
  int blanks = 0;
  for (const TextMark& text : picture().Texts()) {
    SCOPED_TRACE("\"" + text.text + "\" at (" + std::to_string(text.origin.x) + ", " +
                 std::to_string(text.origin.y) + ")");
    const QRect cell = CellAt(text.origin);
    if (text.colour == LocantColour) {
      ++numbers;
      EXPECT_GT(CountIn(image_, cell, IsReddish), 0);
    } else if (text.text == " ") {
      ++blanks;
      EXPECT_EQ(CountIn(image_, cell, IsInked), 0);
    } else {
      ++inked;
      // A bond may end inside a label's first cell; a glyph inks well more than its end.
      EXPECT_GE(CountIn(image_, cell, IsInked), 4);
    }
  }
  EXPECT_EQ(numbers, 6);
  EXPECT_EQ(inked, 3 + 2 + 3 + 3);
  EXPECT_EQ(blanks, 6);
}

TEST_F(ReplayedCompound, NothingIsInkedOutsideThePicturesBox) {
  const QRect box = PictureBounds(picture(), PictureFont());
  const int height = QFontMetrics(PictureFont()).height();
  // The fixed place of the picture: cells from x = 85 to 334, y = 24 to 219.
  EXPECT_TRUE(QRect(85, 24, 334 + 11 - 85, 219 + height - 24).contains(box))
      << box.left() << ", " << box.top() << ", " << box.right() << ", " << box.bottom();
  int outside = 0;
  for (int y = 0; y < image_.height(); ++y) {
    for (int x = 0; x < image_.width(); ++x) {
      if (!box.contains(x, y) && !IsWhite(image_.pixel(x, y))) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);
}

TEST(Replay, AnOpaqueTextBlanksItsCellsATransparentOneDoesNot) {
  TestWindow window;
  HDC context = GetDC(window);
  MoveTo(context, 0, 5);
  LineTo(context, 60, 5);
  TextOut(context, 0, 0, " ", 1);  // opaque, as a fresh context has it
  SetBkMode(context, TRANSPARENT);
  TextOut(context, 30, 0, " ", 1);
  ReleaseDC(window, context);

  QImage image(80, 30, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  ReplayPicture(window.picture(), painter, PictureFont());
  painter.end();
  EXPECT_TRUE(IsWhite(image.pixel(2, 5))) << "the opaque blank covers the line";
  EXPECT_TRUE(IsBlack(image.pixel(32, 5))) << "the transparent blank leaves it";
}

TEST(ClientAreaWidget, ShowingPaintsTheWindowAndLaterDrawingAppears) {
  int paints = 0;
  TestWindow window([&paints](HWND w) {
    ++paints;
    HDC context = GetDC(w);
    MoveTo(context, 10, 10);
    LineTo(context, 100, 10);
    ReleaseDC(w, context);
  });
  ClientAreaWidget widget(window);
  widget.resize(200, 100);
  widget.show();
  QApplication::processEvents();
  QImage shown = widget.grab().toImage();
  EXPECT_EQ(paints, 1);
  EXPECT_TRUE(BlackNear(shown, 50, 10)) << "the paint handler's line";
  EXPECT_TRUE(IsWhite(shown.pixel(50, 60)));

  // Drawn outside the paint cycle, as a command draws at once.
  HDC context = GetDC(window);
  MoveTo(context, 10, 60);
  LineTo(context, 100, 60);
  ReleaseDC(window, context);
  QApplication::processEvents();
  shown = widget.grab().toImage();
  EXPECT_EQ(paints, 1) << "drawing outside the paint cycle is not a repaint";
  EXPECT_TRUE(BlackNear(shown, 50, 60));
  EXPECT_TRUE(BlackNear(shown, 50, 10));
}

}  // namespace
}  // namespace cyclonym
