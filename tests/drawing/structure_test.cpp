// The ring, its bonds and its labels, read back from the window's retained picture.
// Catches: a line missing, misplaced or out of order; a bond or a label for a hydrogen; a
// label cell off by a pixel; a digit not lowered, or "=" lowered; left labels that do not
// end at their bond; a label cut short or the record's labels changed through the drawing
// buffer; contexts shared between operations or not given back; text on an opaque
// background, which would blank the lines under a label's empty cells.
#include "drawing/structure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "drawing/geometry.h"
#include "model/compound.h"
#include "platform/gdi.h"
#include "tests/support/picture_print.h"
#include "tests/support/rings.h"
#include "tests/support/test_window.h"

namespace cyclonym {
namespace {

using testing::RingOf;
using testing::TestWindow;

constexpr COLORREF Black = RGB(0, 0, 0);

struct Segment {
  Point from, to;
  friend bool operator==(const Segment&, const Segment&) = default;
};
void PrintTo(const Segment& s, std::ostream* out) { *out << s.from << '-' << s.to; }

// The lines of the ring, in drawing order: the hexagon (1 to 6), the inner lines (7 to 9),
// then the bond of position p as line 9 + p when p carries a group.
constexpr Segment RingLines[] = {
    {{215, 85}, {247, 105}},  {{247, 105}, {247, 149}}, {{247, 149}, {215, 169}},
    {{215, 169}, {183, 149}}, {{183, 149}, {183, 105}}, {{183, 105}, {215, 85}},
    {{215, 90}, {242, 107}},  {{242, 146}, {215, 163}}, {{188, 146}, {188, 107}},
};
constexpr Segment BondLines[] = {
    {{247, 105}, {279, 85}},  {{247, 149}, {279, 169}}, {{215, 169}, {215, 213}},
    {{183, 149}, {151, 169}}, {{183, 105}, {151, 85}},  {{215, 85}, {215, 41}},
};

std::vector<Segment> SegmentsOf(const Picture& picture) {
  std::vector<Segment> segments;
  for (const LineMark& line : picture.Lines()) segments.push_back({line.from, line.to});
  return segments;
}

struct Cell {
  char c;
  Point origin;
  friend bool operator==(const Cell&, const Cell&) = default;
};
void PrintTo(const Cell& cell, std::ostream* out) { *out << '\'' << cell.c << "' " << cell.origin; }

std::vector<Cell> CellsOf(const Picture& picture) {
  std::vector<Cell> cells;
  for (const TextMark& text : picture.Texts()) {
    EXPECT_EQ(text.text.size(), 1u) << "one TextOut per character";
    cells.push_back({text.text[0], text.origin});
  }
  return cells;
}

// The picture of one DrawStructure call of the ring on a clean window.
Picture Drawn(std::string_view ring) {
  PlaceRing(RingOf(ring));
  TestWindow window;
  DrawStructure(window);
  return window.picture();
}

TEST(DrawRing, DrawsTheNineRingLinesAndABondForEachGroupInOrder) {
  const char* rings[] = {
      "H,H,H,H,H,H",  "NH2,Br,H,CH3,NO2,H", "COOH,COOH,COOH,COOH,COOH,COOH",
      "H,Cl,H,H,H,F", "H,H,OH,H,H,H",       "CH3,OH,H,COOH,Cl,H",
      "I,H,H,H,H,H",
  };
  for (const char* ring : rings) {
    SCOPED_TRACE(ring);
    RingCodes codes = RingOf(ring);
    std::vector<Segment> want(std::begin(RingLines), std::end(RingLines));
    for (std::size_t p = 1; p <= RingSize; ++p) {
      if (IsSubstituted(codes[p])) want.push_back(BondLines[p - 1]);
    }
    PlaceRing(codes);
    TestWindow window;
    DrawRing(window, 215, 85);
    EXPECT_EQ(SegmentsOf(window.picture()), want);
    for (const LineMark& line : window.picture().Lines()) EXPECT_EQ(line.colour, Black);
  }
}

TEST(DrawRing, FollowsTheTopVertexItIsGiven) {
  PlaceRing(RingOf("H,H,H,H,H,CH3"));
  TestWindow window;
  DrawRing(window, 115, 60);
  std::vector<Segment> lines = SegmentsOf(window.picture());
  ASSERT_EQ(lines.size(), 10u);
  for (std::size_t i = 0; i < 9; ++i) {
    const Segment& want = RingLines[i];
    EXPECT_EQ(
        lines[i],
        (Segment{{static_cast<Coord>(want.from.x - 100), static_cast<Coord>(want.from.y - 25)},
                 {static_cast<Coord>(want.to.x - 100), static_cast<Coord>(want.to.y - 25)}}))
        << "line " << i + 1;
  }
  EXPECT_EQ(lines[9], (Segment{{115, 60}, {115, 16}}));
}

TEST(DrawStructure, LaysOutLabelsCellByCell) {
  struct Case {
    const char* ring;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {"NO2,H,H,H,H,H", {{'N', {279, 75}}, {'O', {290, 75}}, {'2', {301, 81}}}},
      {"H,H,H,H,NO2,H",
       {{' ', {85, 75}},
        {' ', {96, 75}},
        {' ', {107, 75}},
        {'O', {118, 75}},
        {'2', {129, 81}},
        {'N', {140, 75}}}},
      {"H,H,H,CH=CH2,H,H",
       {{'H', {85, 163}},
        {'2', {96, 169}},
        {'C', {107, 163}},
        {'=', {118, 163}},
        {'C', {129, 163}},
        {'H', {140, 163}}}},
      {"H,H,OCH3,H,H,H",
       {{'O', {210, 213}}, {'C', {221, 213}}, {'H', {232, 213}}, {'3', {243, 219}}}},
      {"H,H,H,H,H,CH=CH2",
       {{'C', {210, 24}},
        {'H', {221, 24}},
        {'=', {232, 24}},
        {'C', {243, 24}},
        {'H', {254, 24}},
        {'2', {265, 30}}}},
      {"H,Br,H,H,H,H", {{'B', {279, 163}}, {'r', {290, 163}}}},
      {"H,H,H,H,H,H", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ring);
    Picture picture = Drawn(c.ring);
    EXPECT_EQ(CellsOf(picture), c.cells);
    for (const TextMark& text : picture.Texts()) {
      EXPECT_EQ(text.colour, Black);
      EXPECT_EQ(text.background_mode, TRANSPARENT);
    }
  }
}

TEST(DrawStructure, LeftLabelsEndInTheCellsAtX140) {
  // Groups at 1, 2, 4 and 5: thirteen lines, four labels, the two on the left right-aligned.
  Picture picture = Drawn("CH3,OH,H,COOH,Cl,H");
  EXPECT_EQ(picture.Lines().size(), 13u);
  std::vector<Cell> cells = CellsOf(picture);
  std::vector<Cell> want = {
      {'C', {279, 75}},  {'H', {290, 75}},  {'3', {301, 81}},                      // 1: CH3
      {'O', {279, 163}}, {'H', {290, 163}},                                        // 2: OH
      {' ', {85, 163}},  {' ', {96, 163}},  {'H', {107, 163}}, {'O', {118, 163}},  // 4:   HOOC
      {'O', {129, 163}}, {'C', {140, 163}}, {' ', {85, 75}},   {' ', {96, 75}},
      {' ', {107, 75}},  {' ', {118, 75}},  // 5:     Cl
      {'C', {129, 75}},  {'l', {140, 75}},
  };
  EXPECT_EQ(cells, want);
}

TEST(DrawStructure, HydrogenGetsNoLabelThoughItsLabelEntryHoldsOne) {
  PlaceRing(RingOf("H,H,H,H,H,CH3"));
  ASSERT_EQ(Compound.Labels[4], "     H");
  ASSERT_EQ(Compound.Labels[1], "H");
  TestWindow window;
  DrawStructure(window);
  std::vector<Cell> cells = CellsOf(window.picture());
  std::vector<Cell> want = {{'C', {210, 24}}, {'H', {221, 24}}, {'3', {232, 30}}};
  EXPECT_EQ(cells, want);
}

TEST(DrawStructure, SixCharacterLabelsAreDrawnWholeAndLeaveTheRecordAsItWas) {
  const char* ring = "CH=CH2,CH=CH2,CH=CH2,CH=CH2,CH=CH2,CH=CH2";
  PlaceRing(RingOf(ring));
  const RingLabels labels = Compound.Labels;
  const RingCodes codes = Compound.Ring;
  TestWindow window;
  DrawStructure(window);
  const std::vector<Cell> first = CellsOf(window.picture());
  EXPECT_EQ(first.size(), 36u) << "six labels of six cells";
  EXPECT_EQ(Compound.Labels, labels);
  EXPECT_EQ(Compound.Ring, codes);

  TestWindow again;
  DrawStructure(again);
  EXPECT_EQ(CellsOf(again.picture()), first) << "the second drawing differs, position 1 too";
}

TEST(DrawLabel, DrawsTheBufferAndLowersOnlyDigits) {
  struct Case {
    const char* text;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {"0123=9",
       {{'0', {10, 26}},
        {'1', {21, 26}},
        {'2', {32, 26}},
        {'3', {43, 26}},
        {'=', {54, 20}},
        {'9', {65, 26}}}},
      {"aZ =/:",
       {{'a', {10, 20}},
        {'Z', {21, 20}},
        {' ', {32, 20}},
        {'=', {43, 20}},
        {'/', {54, 20}},
        {':', {65, 20}}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    DrawBuffer = c.text;
    TestWindow window;
    DrawLabel(10, 20, window);
    EXPECT_EQ(CellsOf(window.picture()), c.cells);
    EXPECT_EQ(window.picture().context_log.size(), 2u)
        << "one context, obtained and released, even for an empty text";
  }
}

TEST(DrawStructure, EachOperationObtainsAndReleasesItsOwnContext) {
  // The ring and then four labels: five contexts, one after the other.
  Picture picture = Drawn("NH2,Br,H,CH3,NO2,H");
  const std::vector<ContextEvent>& log = picture.context_log;
  ASSERT_EQ(log.size(), 10u);
  std::set<ContextSerial> serials;
  for (std::size_t i = 0; i < log.size(); i += 2) {
    SCOPED_TRACE("context " + std::to_string(i / 2 + 1));
    EXPECT_EQ(log[i].kind, ContextEvent::Kind::Obtained);
    EXPECT_EQ(log[i + 1].kind, ContextEvent::Kind::Released);
    EXPECT_EQ(log[i + 1].context, log[i].context);
    EXPECT_EQ(log[i + 1].background_mode, TRANSPARENT);
    serials.insert(log[i].context);
  }
  EXPECT_EQ(serials.size(), 5u) << "no context is used twice";

  // The ring's lines all come from the first context, each label from one of its own.
  for (const LineMark& line : picture.Lines()) EXPECT_EQ(line.context, log[0].context);
  std::vector<TextMark> texts = picture.Texts();
  std::vector<std::pair<ContextSerial, std::string>> labels;
  for (const TextMark& text : texts) {
    if (labels.empty() || labels.back().first != text.context) labels.push_back({text.context, ""});
    labels.back().second += text.text;
  }
  std::vector<std::pair<ContextSerial, std::string>> want = {{log[2].context, "NH2"},
                                                             {log[4].context, "Br"},
                                                             {log[6].context, "   H3C"},
                                                             {log[8].context, "   O2N"}};
  EXPECT_EQ(labels, want);
}

// What a mark looks like, whichever context drew it.
using Look = std::tuple<bool, Point, Point, std::string, COLORREF, int>;
Look LookOf(const Mark& mark) {
  if (const LineMark* line = std::get_if<LineMark>(&mark)) {
    return {true, line->from, line->to, "", line->colour, 0};
  }
  const TextMark& text = std::get<TextMark>(mark);
  return {false, text.origin, {}, text.text, text.colour, text.background_mode};
}

TEST(DrawStructure, DrawingTwiceWithoutAnEraseLeavesTheSamePicture) {
  PlaceRing(RingOf("COOH,H,CH=CH2,H,NO2,H"));
  TestWindow window;
  DrawStructure(window);
  const std::size_t once = window.picture().marks.size();
  DrawStructure(window);
  const std::vector<Mark>& marks = window.picture().marks;
  ASSERT_EQ(marks.size(), 2 * once);
  for (std::size_t i = 0; i < once; ++i) {
    EXPECT_EQ(LookOf(marks[i]), LookOf(marks[once + i])) << "mark " << i;
  }
  // Solid marks on a transparent ground: the second drawing covers exactly the first.
  for (const TextMark& text : window.picture().Texts()) {
    EXPECT_EQ(text.background_mode, TRANSPARENT);
  }
}

TEST(DrawStructure, AnEraseLeavesNothingOfTheOldPicture) {
  TestWindow window([](HWND w) { DrawStructure(w); });
  PlaceRing(RingOf("COOH,CH=CH2,OCH3,CH=CH2,NO2,CH=CH2"));
  window.Repaint();
  PlaceRing(RingOf("H,Cl,H,H,H,H"));
  window.Repaint();
  const Picture& picture = window.picture();

  std::vector<Segment> want(std::begin(RingLines), std::end(RingLines));
  want.push_back(BondLines[1]);
  EXPECT_EQ(SegmentsOf(picture), want);
  std::vector<Cell> cells = {{'C', {279, 163}}, {'l', {290, 163}}};
  EXPECT_EQ(CellsOf(picture), cells);
  EXPECT_EQ(picture.context_log.size(), 4u);
}

}  // namespace
}  // namespace cyclonym
