// The program icon as data. It would catch: an icon file that is not one 32 by 32,
// 16-colour image of 744 bytes in the standard layout (wrong header, directory entry,
// bitmap header, or mask sizes); a ring in any colour but bright red, or a ground that is
// not transparent; a drawing without its three inner lines or with them on the wrong
// edges; a file that Qt cannot load; and an SVG that is not the same drawing.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace cyclonym {
namespace {

const std::string IconPath = std::string(CYCLONYM_RESOURCES_DIR) + "/CyclonymIcon.ico";
const std::string SvgPath = std::string(CYCLONYM_RESOURCES_DIR) + "/cyclonym.svg";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

unsigned U8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b.at(at)); }
unsigned U16(const std::string& b, std::size_t at) { return U8(b, at) | U8(b, at + 1) << 8; }
std::uint32_t U32(const std::string& b, std::size_t at) {
  return U16(b, at) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

// The icon read by hand, as the format lays it out.
struct Icon {
  std::string bytes;
  static constexpr std::size_t Image = 6 + 16;  // the image follows header and entry
  static constexpr std::size_t Palette = Image + 40;
  static constexpr std::size_t Colours = Palette + 16 * 4;
  static constexpr std::size_t Mask = Colours + 32 * 16;

  // Pixels are counted from the top left; the bitmaps are stored bottom row first.
  unsigned ColourIndex(int x, int y) const {
    const unsigned byte = U8(bytes, Colours + (31 - y) * 16 + x / 2);
    return x % 2 == 0 ? byte >> 4 : byte & 0x0F;
  }
  bool Transparent(int x, int y) const {
    return (U8(bytes, Mask + (31 - y) * 4 + x / 8) >> (7 - x % 8) & 1) != 0;
  }
  std::array<unsigned, 3> Rgb(unsigned index) const {
    const std::size_t at = Palette + 4 * index;
    return {U8(bytes, at + 2), U8(bytes, at + 1), U8(bytes, at)};  // stored blue first
  }
  bool Red(int x, int y) const {
    return !Transparent(x, y) && Rgb(ColourIndex(x, y)) == std::array<unsigned, 3>{255, 0, 0};
  }
};

TEST(ProgramIcon, IsOne32By32ImageIn16ColoursOf744Bytes) {
  const std::string b = ReadFile(IconPath);
  ASSERT_EQ(b.size(), 6u + 16u + 744u) << IconPath;
  struct Field {
    const char* what;
    std::uint32_t value;
    std::uint32_t expected;
  } fields[] = {
      {"reserved", U16(b, 0), 0},
      {"type icon", U16(b, 2), 1},
      {"one image", U16(b, 4), 1},
      {"entry width", U8(b, 6), 32},
      {"entry height", U8(b, 7), 32},
      {"entry colours", U8(b, 8), 16},
      {"entry reserved", U8(b, 9), 0},
      {"entry planes", U16(b, 10), 1},
      {"entry bits per pixel", U16(b, 12), 4},
      {"entry image size", U32(b, 14), 744},
      {"entry image offset", U32(b, 18), 22},
      {"header size", U32(b, 22), 40},
      {"bitmap width", U32(b, 26), 32},
      {"bitmap height, both masks", U32(b, 30), 64},
      {"bitmap planes", U16(b, 34), 1},
      {"bitmap bits per pixel", U16(b, 36), 4},
      {"no compression", U32(b, 38), 0},
  };
  for (const Field& f : fields) EXPECT_EQ(f.value, f.expected) << f.what;
  for (unsigned i = 0; i < 16; ++i) EXPECT_EQ(U8(b, Icon::Palette + 4 * i + 3), 0u) << i;
}

TEST(ProgramIcon, IsABrightRedRingWithThreeInnerLinesOnATransparentGround) {
  const Icon icon{ReadFile(IconPath)};
  ASSERT_EQ(icon.bytes.size(), 766u);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      EXPECT_TRUE(icon.Transparent(x, y) || icon.Red(x, y)) << x << "," << y << ": only red shows";
      if (icon.Transparent(x, y)) {
        // Under the mask the colour must be black, or it would tint the ground.
        EXPECT_EQ(icon.ColourIndex(x, y), 0u) << x << "," << y;
        EXPECT_EQ(icon.Rgb(0), (std::array<unsigned, 3>{0, 0, 0}));
      }
    }
  }
  struct Case {
    const char* what;
    int x, y;
    bool red;
  } cases[] = {
      {"corner", 0, 0, false},
      {"corner", 31, 31, false},
      {"centre", 16, 16, false},
      {"top vertex", 16, 2, true},
      {"bottom vertex", 16, 29, true},
      {"left edge", 3, 16, true},
      {"right edge", 28, 16, true},
      {"inner line, left", 8, 16, true},
      {"inner line, upper right", 19, 9, true},
      {"inner line, lower right", 19, 22, true},
      {"no inner line on the right", 23, 16, false},
      {"no inner line, upper left", 12, 9, false},
      {"no inner line, lower left", 12, 22, false},
      {"gap between ring and inner line", 6, 16, false},
  };
  for (const Case& c : cases) EXPECT_EQ(icon.Red(c.x, c.y), c.red) << c.what;
}

TEST(ProgramIcon, LoadsInQt) {
  ASSERT_TRUE(QImageReader::supportedImageFormats().contains("ico"));
  const QString path = QString::fromStdString(IconPath);
  QImageReader reader(path);
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(QImageReader::imageFormat(path), QByteArray("ico"));
  EXPECT_EQ(image.size(), QSize(32, 32));
  EXPECT_TRUE(image.hasAlphaChannel());
  EXPECT_EQ(image.pixel(16, 2), qRgba(255, 0, 0, 255));
  EXPECT_EQ(qAlpha(image.pixel(16, 16)), 0);
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);

  const QIcon icon(path);
  EXPECT_FALSE(icon.isNull());
  EXPECT_EQ(
      icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32).pixel(16, 2),
      qRgba(255, 0, 0, 255));
}

TEST(ProgramIcon, SvgIsTheSameDrawing) {
  QXmlStreamReader svg(QByteArray::fromStdString(ReadFile(SvgPath)));
  std::vector<QPointF> points;  // the hexagon's corners and the inner lines' middles
  int polygons = 0;
  int lines = 0;
  QString viewbox;
  QString stroke;
  while (!svg.atEnd()) {
    if (svg.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = svg.attributes();
    if (svg.name() == QLatin1String("svg")) viewbox = a.value("viewBox").toString();
    if (svg.name() == QLatin1String("g")) stroke = a.value("stroke").toString();
    if (svg.name() == QLatin1String("polygon")) {
      ++polygons;
      for (const QString& pair : a.value("points").toString().split(' ', Qt::SkipEmptyParts)) {
        const QStringList xy = pair.split(',');
        ASSERT_EQ(xy.size(), 2);
        points.emplace_back(xy[0].toDouble(), xy[1].toDouble());
      }
    }
    if (svg.name() == QLatin1String("line")) {
      ++lines;
      points.emplace_back((a.value("x1").toDouble() + a.value("x2").toDouble()) / 2,
                          (a.value("y1").toDouble() + a.value("y2").toDouble()) / 2);
    }
  }
  ASSERT_FALSE(svg.hasError()) << svg.errorString().toStdString();
  EXPECT_EQ(viewbox, "0 0 32 32");
  EXPECT_EQ(stroke, "#ff0000");
  EXPECT_EQ(polygons, 1);
  EXPECT_EQ(lines, 3);
  ASSERT_EQ(points.size(), 9u);
  // Every corner and every inner line of the SVG falls on red pixels of the icon.
  const Icon icon{ReadFile(IconPath)};
  for (const QPointF& p : points) {
    const int x = std::min(31, static_cast<int>(std::floor(p.x())));
    const int y = std::min(31, static_cast<int>(std::floor(p.y())));
    EXPECT_TRUE(icon.Red(x, y)) << p.x() << "," << p.y();
  }
  // The hexagon stands on a vertex: one corner straight above the centre.
  EXPECT_NEAR(points[0].x(), 16.0, 0.01);
  EXPECT_LT(points[0].y(), points[1].y());
}

}  // namespace
}  // namespace cyclonym
