// The program icon as data and as the program loads it. It would catch: an icon that is
// not one 32 by 32 image in the 16 colours of the standard palette; a ring in any colour but
// bright red, or a ground that is not transparent; a drawing without its three inner lines
// or with them on the wrong edges; an icon the program's resources do not find or that takes
// an image plugin to read; and an SVG that is not the same drawing.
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

#include "platform/qt/toolkit.h"
#include "resources/program_resources.h"

namespace cyclonym {
namespace {

const std::string IconPath = std::string(CYCLONYM_RESOURCES_DIR) + "/CyclonymIcon.png";
const std::string SvgPath = std::string(CYCLONYM_RESOURCES_DIR) + "/cyclonym.svg";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

unsigned U8(const std::string& b, std::size_t at) { return static_cast<unsigned char>(b.at(at)); }

// The standard 16-colour palette, in its order; 9 is bright red.
constexpr std::array<QRgb, 16> StandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

QImage IconImage() { return QImage(QString::fromStdString(IconPath), "PNG"); }

TEST(ProgramIcon, IsOne32By32ImageIn16Colours) {
  const std::string b = ReadFile(IconPath);
  ASSERT_GT(b.size(), 33u) << IconPath;
  EXPECT_EQ(b.substr(1, 3), "PNG");
  EXPECT_EQ(U8(b, 24), 4u) << "4 bits a pixel";
  EXPECT_EQ(U8(b, 25), 3u) << "colours from a palette";
  const QImage image = IconImage();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(32, 32));
  ASSERT_EQ(image.format(), QImage::Format_Indexed8);
  ASSERT_EQ(image.colorCount(), 16);
  for (int i = 0; i < 16; ++i) {
    const QRgb colour = image.color(i);
    EXPECT_EQ(qRgb(qRed(colour), qGreen(colour), qBlue(colour)), StandardPalette[i]) << i;
    EXPECT_EQ(qAlpha(colour), i == 0 ? 0 : 255) << "only colour 0 is transparent: " << i;
  }
}

TEST(ProgramIcon, IsABrightRedRingWithThreeInnerLinesOnATransparentGround) {
  const QImage image = IconImage();
  ASSERT_EQ(image.size(), QSize(32, 32));
  auto red = [&image](int x, int y) { return image.pixelIndex(x, y) == 9; };  // bright red
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int index = image.pixelIndex(x, y);
      EXPECT_TRUE(index == 0 || index == 9) << x << "," << y << ": only red shows";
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
  for (const Case& c : cases) EXPECT_EQ(red(c.x, c.y), c.red) << c.what;
}

// The image plugins mapped into this process now.
std::vector<std::string> LoadedImagePlugins() {
  std::ifstream maps("/proc/self/maps");
  std::vector<std::string> plugins;
  for (std::string line; std::getline(maps, line);) {
    if (line.find("/imageformats/") != std::string::npos) plugins.push_back(line);
  }
  return plugins;
}

TEST(ProgramIcon, TheProgramFindsItByNameAndReadsItWithoutAPlugin) {
  const std::vector<std::string> before = LoadedImagePlugins();
  for (std::string_view name : {"CyclonymIcon", "cyclonymicon", "CYCLONYMICON"}) {
    const QIcon icon = LoadIcon(ProgramInstance(), name);
    ASSERT_FALSE(icon.isNull()) << name;
    const QImage image =
        icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.size(), QSize(32, 32)) << name;
    EXPECT_EQ(image.pixel(16, 2), qRgba(255, 0, 0, 255)) << name;
    EXPECT_EQ(qAlpha(image.pixel(16, 16)), 0) << name;
  }
  EXPECT_EQ(LoadedImagePlugins(), before) << "the icon took an image plugin to read";
  EXPECT_TRUE(LoadIcon(ProgramInstance(), "CyclonymIco").isNull());
  EXPECT_TRUE(LoadIcon(nullptr, "CyclonymIcon").isNull());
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
  const QImage icon = IconImage();
  ASSERT_EQ(icon.size(), QSize(32, 32));
  for (const QPointF& p : points) {
    const int x = std::min(31, static_cast<int>(std::floor(p.x())));
    const int y = std::min(31, static_cast<int>(std::floor(p.y())));
    EXPECT_EQ(icon.pixelIndex(x, y), 9) << p.x() << "," << p.y();
  }
  // The hexagon stands on a vertex: one corner straight above the centre.
  EXPECT_NEAR(points[0].x(), 16.0, 0.01);
  EXPECT_LT(points[0].y(), points[1].y());
}

}  // namespace
}  // namespace cyclonym
