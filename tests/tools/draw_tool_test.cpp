// cyclonym-draw in-process. Catches: a picture that is not the program's own (the numbers
// missing, the ring not turned into the numbering of its name, the labels in another font
// than the window's); files that do not decode or have the wrong size for the scale, or
// an SVG that names another face or size; ring errors that differ from cyclonym-name's;
// command-line mistakes that still write something; a failed write that leaves a partial
// file or a temporary one behind.
#include "tools/draw/draw_tool.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "drawing/locants.h"
#include "platform/qt/replay.h"
#include "tests/support/rings.h"
#include "tests/support/scratch_folder.h"
#include "version.h"

namespace cyclonym {
namespace {

using testing::RingOf;

struct ToolRun {
  int status;
  std::string out, err;
};

ToolRun RunTool(std::vector<std::string> args) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  int status = RunDrawTool(views, out, err);
  return {status, out.str(), err.str()};
}

class DrawTool : public testing::ScratchFolderTest {};

TEST_F(DrawTool, WritesEachFormatByItsEnding) {
  struct Case {
    const char* file;
    const char* magic;
  };
  const Case cases[] = {
      {"ring.png", "\x89PNG\r\n\x1a\n"}, {"ring.SVG", "<?xml"}, {"ring.pdf", "%PDF-"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    ToolRun run = RunTool({"NH2,Br,H,CH3,NO2,H", "--locants", "-o", Path(c.file)});
    EXPECT_EQ(run.status, DrawExitDrawn) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Contents(c.file).startsWith(c.magic));
  }
  EXPECT_TRUE(Contents("ring.SVG").contains("<svg"));
  EXPECT_TRUE(Contents("ring.SVG").contains("fill=\"#ff0000\">1</text>"));
  EXPECT_TRUE(Contents("ring.SVG")
                  .contains(QString("font-family=\"%1, monospace\" font-size=\"%2px\"")
                                .arg(LabelFontFamily)
                                .arg(LabelFontPixels)
                                .toUtf8()))
      << "the labels' face and size, as the window has them";
  EXPECT_EQ(Files().size(), 3) << "no temporary file is left";
}

TEST_F(DrawTool, APngIsThePicturesBoxWithItsMarginTimesTheScale) {
  const Picture picture = PictureOfRing(RingOf("COOH,H,H,H,CH=CH2,H"), false);
  const QRect box = PictureBounds(picture, PictureFont());
  for (int scale : {1, 3, 8}) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    ToolRun run =
        RunTool({"--scale", std::to_string(scale), "COOH,H,H,H,CH=CH2,H", "-o", Path("ring.png")});
    ASSERT_EQ(run.status, DrawExitDrawn) << run.err;
    QImage image(QString::fromStdString(Path("ring.png")));
    ASSERT_FALSE(image.isNull()) << "the PNG does not decode";
    EXPECT_EQ(image.width(), (box.width() + 2 * DrawMargin) * scale);
    EXPECT_EQ(image.height(), (box.height() + 2 * DrawMargin) * scale);
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255)) << "white ground";
    if (scale == 1) {
      // Pixel for pixel what the window's replay shows, in the same font.
      QImage shown(image.size(), QImage::Format_RGB32);
      shown.fill(Qt::white);
      QPainter painter(&shown);
      painter.translate(DrawMargin - box.left(), DrawMargin - box.top());
      ReplayPicture(picture, painter, PictureFont());
      painter.end();
      EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), shown);
    }
  }
}

TEST(DrawToolPicture, LocantsTurnTheRingIntoTheNumberingOfItsName) {
  // 3-methanoyl-6-methylbenzoic acid: COOH has locant 1, so it moves to position 1.
  const Picture plain = PictureOfRing(RingOf("H,H,CH3,COOH,H,CHO"), false);
  const Picture numbered = PictureOfRing(RingOf("H,H,CH3,COOH,H,CHO"), true);

  auto text_at = [](const Picture& picture, Point origin) {
    for (const TextMark& text : picture.Texts()) {
      if (text.origin == origin) return text.text;
    }
    return std::string();
  };
  EXPECT_EQ(text_at(plain, {210, 213}), "C") << "CH3 below the ring as given";
  EXPECT_EQ(text_at(plain, {279, 75}), "");
  EXPECT_EQ(text_at(numbered, {279, 75}), "C") << "COOH at the upper right";
  EXPECT_EQ(text_at(numbered, {301, 75}), "O");

  std::size_t red = 0;
  for (const TextMark& text : numbered.Texts()) red += text.colour == LocantColour ? 1 : 0;
  EXPECT_EQ(red, 6u);
  for (const TextMark& text : plain.Texts()) EXPECT_NE(text.colour, LocantColour);
}

TEST_F(DrawTool, RingErrorsAreCyclonymNamesAndWriteNothing) {
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const Case cases[] = {
      {{"H,H,H,H,H", "-o", "x.png"}, "argument 1: 5 groups, a ring has 6\n"},
      {{"-o", "x.png", "H,,H,H,H,H"}, "argument 3: group 2 is empty\n"},
      {{"--locants", "-o", "x.png", "NO3,H,H,H,H,H"},
       "argument 4: unknown group \"NO3\"; groups are COOH, CHO, OH, OCH3, NH2, CN, CH=CH2, "
       "CH3, NO2, Br, Cl, F, I, H\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    for (std::string& arg : args) {
      if (arg == "x.png") arg = Path("x.png");
    }
    ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, DrawExitRefused);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_TRUE(Files().isEmpty());
}

TEST_F(DrawTool, CommandLineMistakesAreReportedAndWriteNothing) {
  const std::string png = Path("ring.png");
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"-o", png}, "no RING given"},
      {{"H,H,H,H,H,F", "H,H,H,H,H,I", "-o", png}, "one RING at a time, 2 given"},
      {{"H,H,H,H,H,F"}, "no output file given"},
      {{"H,H,H,H,H,F", "-o"}, "-o needs a value"},
      {{"H,H,H,H,H,F", "-o", png, "--scale", "0"}, "--scale takes a whole number from 1 to 8"},
      {{"H,H,H,H,H,F", "-o", png, "--scale", "9"}, "not \"9\""},
      {{"H,H,H,H,H,F", "-o", png, "--scale", "2x"}, "not \"2x\""},
      {{"H,H,H,H,H,F", "-o", png, "--scale", "-1"}, "not \"-1\""},
      {{"H,H,H,H,H,F", "-o", png, "--colour"}, "unknown option \"--colour\""},
      {{"H,H,H,H,H,F", "-o", Path("ring.jpg")}, "end the file name in .png, .svg or .pdf"},
      {{"H,H,H,H,H,F", "-o", Path("png")}, "end the file name in .png, .svg or .pdf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    ToolRun run = RunTool(c.args);
    EXPECT_EQ(run.status, DrawExitUsage);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_TRUE(Files().isEmpty());

  ToolRun help = RunTool({"--help"});
  EXPECT_EQ(help.status, DrawExitDrawn);
  EXPECT_NE(help.out.find("Usage: cyclonym-draw"), std::string::npos);

  // After "--", what looks like an option is the ring.
  ToolRun ring = RunTool({"-o", png, "--", "--locants"});
  EXPECT_EQ(ring.status, DrawExitRefused);
}

TEST_F(DrawTool, VersionIsOneLineAndWritesNothing) {
  // Wherever it stands, as --help does: nothing is drawn, nothing is checked.
  const std::string png = Path("ring.png");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--version"},
                                               {"NH2,Br,H,CH3,NO2,H", "-o", png, "--version"},
                                               {"--sheet", "0", "--version"}}) {
    ToolRun run = RunTool(args);
    EXPECT_EQ(run.status, DrawExitDrawn);
    EXPECT_EQ(run.out, "cyclonym " CYCLONYM_VERSION "\n");
    EXPECT_EQ(run.err, "");
  }
  EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();
}

TEST_F(DrawTool, AFileThatCannotBeWrittenIsReportedAndLeavesNothing) {
  ASSERT_TRUE(QDir(dir_.path()).mkdir("taken.png"));
  const std::string targets[] = {Path("missing/ring.png"), Path("taken.png")};
  for (const std::string& target : targets) {
    SCOPED_TRACE(target);
    ToolRun run = RunTool({"NH2,Br,H,CH3,NO2,H", "-o", target});
    EXPECT_EQ(run.status, DrawExitUsage);
    EXPECT_NE(run.err.find("cyclonym-draw: cannot write \"" + target + "\""), std::string::npos)
        << run.err;
  }
  EXPECT_TRUE(Files().isEmpty()) << Files().join(", ").toStdString();
}

TEST_F(DrawTool, AnExistingFileIsReplacedWhole) {
  QFile old(dir_.filePath("ring.svg"));
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write(QByteArray(100000, 'x'));
  old.close();
  ToolRun run = RunTool({"H,H,H,H,H,OH", "-o", Path("ring.svg")});
  ASSERT_EQ(run.status, DrawExitDrawn) << run.err;
  QByteArray svg = Contents("ring.svg");
  EXPECT_TRUE(svg.startsWith("<?xml"));
  EXPECT_FALSE(svg.contains("xxx"));
  EXPECT_EQ(Files().size(), 1);
}

}  // namespace
}  // namespace cyclonym
