// The red position numbers. Catches: a number away from its origin or lowered like a
// label's subscript; a number missing beside a hydrogen; red leaking into the labels, or a
// context left red when the overlay returns; more than one context for the six numbers.
#include "drawing/locants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/structure.h"
#include "model/compound.h"
#include "tests/support/picture_print.h"
#include "tests/support/rings.h"
#include "tests/support/test_window.h"

namespace cyclonym {
namespace {

using testing::RingOf;
using testing::TestWindow;

constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Red = RGB(255, 0, 0);

struct Number {
  std::string text;
  Point origin;
};

const Number Numbers[] = {
    {"1", {255, 108}}, {"2", {255, 160}}, {"3", {203, 176}},
    {"4", {162, 132}}, {"5", {162, 75}},  {"6", {227, 64}},
};

TEST(DrawLocants, DrawsSixRedNumbersAtTheirOriginsWithOneContext) {
  for (const char* ring : {"H,H,H,H,H,H", "NH2,Br,H,CH3,NO2,H", "F,F,F,F,F,F"}) {
    SCOPED_TRACE(ring);
    PlaceRing(RingOf(ring));
    TestWindow window;
    DrawLocants(window);
    const Picture& picture = window.picture();
    EXPECT_TRUE(picture.Lines().empty());
    std::vector<TextMark> texts = picture.Texts();
    ASSERT_EQ(texts.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
      SCOPED_TRACE("number " + Numbers[i].text);
      EXPECT_EQ(texts[i].text, Numbers[i].text);
      EXPECT_EQ(texts[i].origin, Numbers[i].origin);
      EXPECT_EQ(texts[i].colour, Red);
      EXPECT_EQ(texts[i].background_mode, TRANSPARENT);
    }
    ASSERT_EQ(picture.context_log.size(), 2u);
    EXPECT_EQ(picture.context_log[1].kind, ContextEvent::Kind::Released);
    EXPECT_EQ(picture.context_log[1].text_colour, Black) << "black again before release";
  }
}

TEST(DrawLocants, OnlyTheNumbersAreRed) {
  PlaceRing(RingOf("NH2,Br,H,CH3,NO2,H"));
  TestWindow window;
  DrawStructure(window);
  DrawLocants(window);
  DrawStructure(window);
  std::vector<TextMark> texts = window.picture().Texts();
  std::size_t red = 0;
  for (const TextMark& text : texts) {
    if (text.colour == Red) {
      ++red;
    } else {
      EXPECT_EQ(text.colour, Black)
          << text.text << " at (" << text.origin.x << ", " << text.origin.y << ")";
    }
  }
  EXPECT_EQ(red, 6u);
}

TEST(DrawLocants, DrawingTwiceWithoutAnEraseLeavesTheSamePicture) {
  TestWindow window;
  DrawLocants(window);
  DrawLocants(window);
  std::vector<TextMark> texts = window.picture().Texts();
  ASSERT_EQ(texts.size(), 12u);
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(texts[i].text, texts[i + 6].text);
    EXPECT_EQ(texts[i].origin, texts[i + 6].origin);
    EXPECT_EQ(texts[i].colour, texts[i + 6].colour);
    EXPECT_EQ(texts[i + 6].background_mode, TRANSPARENT);
  }
}

}  // namespace
}  // namespace cyclonym
