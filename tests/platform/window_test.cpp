// The drawing layer as the drawing relies on it. Catches: a context that does not start with
// its defaults (black text, opaque background, position (0, 0)) or keeps state between GetDC
// calls; LineTo that forgets to move the current position; TextOut cut to the wrong count;
// marks added through a released context, or a released context taken for a later one; an
// erase that leaves old marks; a paint handler that has not run when UpdateWindow returns.
#include "platform/window.h"
#include "platform/gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/picture_print.h"
#include "tests/support/test_window.h"

namespace cyclonym {
namespace {

using testing::TestWindow;

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Red = RGB(255, 0, 0);

TEST(Colour, RgbPutsRedInTheLowestByte) {
  EXPECT_EQ(RGB(255, 0, 0), 255u);
  EXPECT_EQ(RGB(0, 0, 255), 0xFF0000u);
  EXPECT_EQ(GetGValue(RGB(1, 2, 3)), 2);
}

TEST(DrawingContext, StartsFreshWithTheDefaults) {
  TestWindow window;
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("context " + std::to_string(round));
    HDC context = GetDC(window);
    ASSERT_NE(context, nullptr);
    LineTo(context, 10, 5);
    TextOut(context, 1, 2, "A", 1);
    // What this round changes must not reach the next context.
    SetTextColor(context, Red);
    SetBkMode(context, TRANSPARENT);
    MoveTo(context, 40, 40);
    ReleaseDC(window, context);
  }
  std::vector<LineMark> lines = window.picture().Lines();
  std::vector<TextMark> texts = window.picture().Texts();
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(texts.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(lines[i].from, (Point{0, 0}));
    EXPECT_EQ(lines[i].to, (Point{10, 5}));
    EXPECT_EQ(lines[i].colour, Black);
    EXPECT_EQ(texts[i].colour, Black);
    EXPECT_EQ(texts[i].background_mode, OPAQUE);
  }
}

TEST(DrawingContext, LineToDrawsFromTheCurrentPositionAndMovesIt) {
  TestWindow window;
  HDC context = GetDC(window);
  MoveTo(context, 1, 2);
  LineTo(context, 3, 4);
  LineTo(context, -5, 6);
  MoveTo(context, 100, 100);
  MoveTo(context, 7, 8);
  LineTo(context, 9, 10);
  ReleaseDC(window, context);

  std::vector<LineMark> lines = window.picture().Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].from, (Point{1, 2}));
  EXPECT_EQ(lines[0].to, (Point{3, 4}));
  EXPECT_EQ(lines[1].from, (Point{3, 4}));
  EXPECT_EQ(lines[1].to, (Point{-5, 6}));
  EXPECT_EQ(lines[2].from, (Point{7, 8})) << "only the last MoveTo counts";
}

TEST(DrawingContext, SettingsApplyToLaterTextAndReturnWhatWasBefore) {
  TestWindow window;
  HDC context = GetDC(window);
  TextOut(context, 0, 0, "a", 1);
  EXPECT_EQ(SetTextColor(context, Red), Black);
  EXPECT_EQ(SetBkMode(context, TRANSPARENT), OPAQUE);
  TextOut(context, 0, 0, "b", 1);
  EXPECT_EQ(SetTextColor(context, Black), Red);
  EXPECT_EQ(SetBkMode(context, 7), 0) << "not a background mode";
  TextOut(context, 0, 0, "c", 1);
  ReleaseDC(window, context);

  std::vector<TextMark> texts = window.picture().Texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].colour, Black);
  EXPECT_EQ(texts[0].background_mode, OPAQUE);
  EXPECT_EQ(texts[1].colour, Red);
  EXPECT_EQ(texts[1].background_mode, TRANSPARENT);
  EXPECT_EQ(texts[2].colour, Black);
  EXPECT_EQ(texts[2].background_mode, TRANSPARENT);
}

TEST(DrawingContext, TextOutDrawsExactlyCountCharacters) {
  struct Case {
    const char* text;
    int count;
    const char* drawn;  // nullptr: nothing
  };
  const Case cases[] = {
      {"NO2", 1, "N"},     {"NO2", 3, "NO2"},   {"   O2N", 2, "  "},
      {"2\0x", 3, "2\0x"}, {"NO2", 0, nullptr}, {"NO2", -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("TextOut of \"") + c.text + "\", count " + std::to_string(c.count));
    TestWindow window;
    HDC context = GetDC(window);
    TextOut(context, 5, 6, c.text, c.count);
    ReleaseDC(window, context);
    std::vector<TextMark> texts = window.picture().Texts();
    if (c.drawn == nullptr) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, std::string(c.drawn, static_cast<std::size_t>(c.count)));
    EXPECT_EQ(texts[0].origin, (Point{5, 6}));
  }
}

TEST(DrawingContext, TheLogBracketsEachContextWithItsState) {
  TestWindow window;
  HDC first = GetDC(window);
  SetBkMode(first, TRANSPARENT);
  SetTextColor(first, Red);
  LineTo(first, 1, 1);
  ReleaseDC(window, first);
  HDC second = GetDC(window);
  TextOut(second, 0, 0, "x", 1);
  ReleaseDC(window, second);

  const Picture& picture = window.picture();
  ASSERT_EQ(picture.context_log.size(), 4u);
  const ContextEvent& obtained = picture.context_log[0];
  const ContextEvent& released = picture.context_log[1];
  EXPECT_EQ(obtained.kind, ContextEvent::Kind::Obtained);
  EXPECT_EQ(obtained.background_mode, OPAQUE);
  EXPECT_EQ(obtained.text_colour, Black);
  EXPECT_EQ(released,
            (ContextEvent{ContextEvent::Kind::Released, obtained.context, TRANSPARENT, Red}));
  EXPECT_NE(picture.context_log[2].context, obtained.context) << "serials are not reused";
  EXPECT_EQ(picture.Lines()[0].context, obtained.context);
  EXPECT_EQ(picture.Texts()[0].context, picture.context_log[2].context);
}

TEST(DrawingContext, AReleasedContextDrawsNothing) {
  TestWindow window;
  TestWindow other;
  HDC context = GetDC(window);
  EXPECT_FALSE(ReleaseDC(other, context)) << "given back to the wrong window";
  EXPECT_TRUE(LineTo(context, 1, 1)) << "still live after the refused release";
  EXPECT_TRUE(ReleaseDC(window, context));
  EXPECT_FALSE(ReleaseDC(window, context)) << "released twice";

  EXPECT_FALSE(LineTo(context, 2, 2));
  EXPECT_FALSE(TextOut(context, 0, 0, "x", 1));
  EXPECT_FALSE(MoveTo(context, 0, 0));
  EXPECT_EQ(SetBkMode(context, TRANSPARENT), 0);
  EXPECT_EQ(SetTextColor(context, Red), CLR_INVALID);
  EXPECT_EQ(window.picture().marks.size(), 1u);
  EXPECT_TRUE(other.picture().empty());
}

// A context's memory may be taken again by the next one; its handle must not be.
TEST(DrawingContext, AReleasedContextIsNeverTakenForALaterOne) {
  TestWindow window;
  HDC first = GetDC(window);
  ReleaseDC(window, first);
  HDC second = GetDC(window);
  EXPECT_NE(first, second);
  EXPECT_FALSE(LineTo(first, 1, 1));
  EXPECT_FALSE(ReleaseDC(window, first));
  EXPECT_TRUE(LineTo(second, 2, 2));
  EXPECT_TRUE(ReleaseDC(window, second));
  ASSERT_EQ(window.picture().Lines().size(), 1u);
  EXPECT_EQ(window.picture().Lines()[0].to, (Point{2, 2}));

  EXPECT_EQ(GetDC(nullptr), nullptr);
  EXPECT_FALSE(LineTo(nullptr, 1, 1));
  EXPECT_FALSE(InvalidateRect(nullptr, nullptr, true));
  UpdateWindow(nullptr);  // nothing to do, nothing to crash
}

// A window whose paint handler draws one line and counts its runs.
struct PaintedWindow {
  int paints = 0;
  TestWindow window{[this](HWND w) {
    ++paints;
    HDC context = GetDC(w);
    LineTo(context, 10, 10);
    ReleaseDC(w, context);
  }};

  void DrawExtraText() {
    HDC context = GetDC(window);
    TextOut(context, 50, 50, "old", 3);
    ReleaseDC(window, context);
  }
};

TEST(PaintCycle, EraseClearsThePictureAndThePaintHandlerRunsBeforeUpdateReturns) {
  PaintedWindow painted;
  painted.DrawExtraText();

  EXPECT_TRUE(InvalidateRect(painted.window, nullptr, true));
  EXPECT_EQ(painted.paints, 0) << "invalidating alone paints nothing";
  EXPECT_EQ(painted.window.picture().marks.size(), 1u);

  UpdateWindow(painted.window);
  EXPECT_EQ(painted.paints, 1);
  const Picture& picture = painted.window.picture();
  EXPECT_TRUE(picture.Texts().empty()) << "the erase left the old text";
  ASSERT_EQ(picture.Lines().size(), 1u);
  ASSERT_EQ(picture.context_log.size(), 2u) << "the log starts again at the erase";

  UpdateWindow(painted.window);
  EXPECT_EQ(painted.paints, 1) << "a valid window is not painted again";
}

TEST(PaintCycle, WithoutEraseTheRepaintDrawsOverWhatIsThere) {
  PaintedWindow painted;
  painted.DrawExtraText();
  InvalidateRect(painted.window, nullptr, false);
  UpdateWindow(painted.window);
  EXPECT_EQ(painted.paints, 1);
  EXPECT_EQ(painted.window.picture().Texts().size(), 1u);
  EXPECT_EQ(painted.window.picture().Lines().size(), 1u);

  // An erase asked for once is not forgotten by a later invalidation without one.
  InvalidateRect(painted.window, nullptr, true);
  InvalidateRect(painted.window, nullptr, false);
  UpdateWindow(painted.window);
  EXPECT_TRUE(painted.window.picture().Texts().empty());
}

TEST(PaintCycle, AHandlerThatRepaintsItselfDoesNotRecurse) {
  int paints = 0;
  TestWindow window([&paints](HWND w) {
    ++paints;
    InvalidateRect(w, nullptr, true);
    UpdateWindow(w);
  });
  window.Repaint();
  EXPECT_EQ(paints, 1);
  UpdateWindow(window);
  EXPECT_EQ(paints, 2) << "the invalidation from inside the handler is still due";
}

TEST(PaintCycle, TheListenerHearsOfEveryChange) {
  std::vector<PictureChange> told;
  Window window;
  window.SetPictureListener([&told](PictureChange change) { told.push_back(change); });
  HDC context = GetDC(&window);
  LineTo(context, 1, 1);
  TextOut(context, 0, 0, "x", 1);
  ReleaseDC(&window, context);
  InvalidateRect(&window, nullptr, true);
  UpdateWindow(&window);
  using enum PictureChange;
  EXPECT_EQ(told, (std::vector<PictureChange>{Drawn, Drawn, Invalidated, Erased}))
      << "each mark, the invalidation, and the erase";

  window.SetPictureListener(nullptr);
  context = GetDC(&window);
  LineTo(context, 2, 2);
  ReleaseDC(&window, context);
  EXPECT_EQ(told.size(), 4u);
}

}  // namespace
}  // namespace cyclonym
