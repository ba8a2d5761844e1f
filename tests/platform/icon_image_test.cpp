// The icon decoder: the pixels of bitmaps of every depth it takes, their transparency mask,
// the alpha of 32-bit images, PNG images passed on whole, and refusals of damaged icons. A
// fault here would show the window with a wrong or missing icon, or read past a resource.
#include <gtest/gtest.h>

#include <vector>

#include "platform/icon_image.h"
#include "resources/program_resources.h"

namespace cyclonym {
namespace {

class Bytes {
 public:
  Bytes& Byte(std::uint8_t v) {
    data.push_back(v);
    return *this;
  }
  Bytes& Word(std::uint16_t v) { return Byte(v & 0xFF).Byte(v >> 8); }
  Bytes& Dword(std::uint32_t v) { return Word(v & 0xFFFF).Word(v >> 16); }
  std::vector<std::uint8_t> data;
};

// An icon file of one bitmap image: width by height, the given depth and palette, colour
// rows and mask rows as given (bottom row first, each already padded to 4 bytes).
std::vector<std::uint8_t> Icon(int width, int height, int bits, std::vector<std::uint32_t> palette,
                               std::vector<std::uint8_t> colour, std::vector<std::uint8_t> mask) {
  Bytes image;
  image.Dword(40)
      .Dword(width)
      .Dword(2 * height)
      .Word(1)
      .Word(bits)
      .Dword(0)
      .Dword(0)
      .Dword(0)
      .Dword(0)
      .Dword(static_cast<std::uint32_t>(palette.size()))
      .Dword(0);
  for (std::uint32_t c : palette) image.Dword(c);
  for (std::uint8_t b : colour) image.Byte(b);
  for (std::uint8_t b : mask) image.Byte(b);
  Bytes file;
  file.Word(0).Word(1).Word(1);
  file.Byte(width)
      .Byte(height)
      .Byte(0)
      .Byte(0)
      .Word(1)
      .Word(bits)
      .Dword(static_cast<std::uint32_t>(image.data.size()))
      .Dword(6 + 16);
  file.data.insert(file.data.end(), image.data.begin(), image.data.end());
  return file.data;
}

TEST(DecodeIcon, FourBitImageTakesItsPaletteAndItsMaskWithRowsFromTheBottom) {
  // 2 by 2: bottom row indices 1, 2; top row 3, 1 with its left pixel masked.
  const auto icon = Icon(2, 2, 4, {0x000000, 0x0000FF, 0x00FF00, 0xFF0000},
                         {0x12, 0, 0, 0, 0x31, 0, 0, 0}, {0x00, 0, 0, 0, 0x80, 0, 0, 0});
  IconImage image;
  ASSERT_TRUE(DecodeIcon(icon, image));
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 2);
  EXPECT_TRUE(image.png.empty());
  const std::vector<std::uint32_t> expected = {0x00000000, 0xFF0000FF, 0xFF0000FF, 0xFF00FF00};
  EXPECT_EQ(image.pixels, expected);
}

TEST(DecodeIcon, OneAndEightBitImages) {
  IconImage one;
  ASSERT_TRUE(
      DecodeIcon(Icon(3, 1, 1, {0x000000, 0xFFFFFF}, {0xA0, 0, 0, 0}, {0x20, 0, 0, 0}), one));
  EXPECT_EQ(one.pixels, (std::vector<std::uint32_t>{0xFFFFFFFF, 0xFF000000, 0x00000000}));
  IconImage eight;
  ASSERT_TRUE(DecodeIcon(Icon(1, 1, 8, {0x123456, 0xABCDEF}, {1, 0, 0, 0}, {0, 0, 0, 0}), eight));
  EXPECT_EQ(eight.pixels, (std::vector<std::uint32_t>{0xFFABCDEF}));
}

TEST(DecodeIcon, PaletteIndexPastThePaletteIsBlack) {
  IconImage image;
  ASSERT_TRUE(DecodeIcon(Icon(1, 1, 4, {0xFFFFFF}, {0x50, 0, 0, 0}, {0, 0, 0, 0}), image));
  EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0xFF000000}));
}

TEST(DecodeIcon, TwentyFourBitImageIsBlueGreenRed) {
  IconImage image;
  ASSERT_TRUE(DecodeIcon(Icon(1, 1, 24, {}, {0x30, 0x20, 0x10, 0}, {0, 0, 0, 0}), image));
  EXPECT_EQ(image.pixels, (std::vector<std::uint32_t>{0xFF102030}));
}

TEST(DecodeIcon, ThirtyTwoBitImageKeepsItsAlphaOrFallsBackOnItsMask) {
  IconImage alpha;
  ASSERT_TRUE(DecodeIcon(
      Icon(2, 1, 32, {}, {0x30, 0x20, 0x10, 0x80, 0x01, 0x02, 0x03, 0x00}, {0x00, 0, 0, 0}),
      alpha));
  EXPECT_EQ(alpha.pixels, (std::vector<std::uint32_t>{0x80102030, 0x00030201}))
      << "with alpha in the pixels the mask does not count";
  IconImage mask;
  ASSERT_TRUE(DecodeIcon(
      Icon(2, 1, 32, {}, {0x30, 0x20, 0x10, 0x00, 0x01, 0x02, 0x03, 0x00}, {0x40, 0, 0, 0}), mask));
  EXPECT_EQ(mask.pixels, (std::vector<std::uint32_t>{0xFF102030, 0x00000000}));
}

TEST(DecodeIcon, PngImageIsPassedOnWhole) {
  const std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3};
  Bytes file;
  file.Word(0)
      .Word(1)
      .Word(1)
      .Byte(16)
      .Byte(16)
      .Byte(0)
      .Byte(0)
      .Word(1)
      .Word(32)
      .Dword(static_cast<std::uint32_t>(png.size()))
      .Dword(22);
  file.data.insert(file.data.end(), png.begin(), png.end());
  IconImage image;
  ASSERT_TRUE(DecodeIcon(file.data, image));
  EXPECT_TRUE(image.pixels.empty());
  EXPECT_EQ(std::vector<std::uint8_t>(image.png.begin(), image.png.end()), png);
}

TEST(DecodeIcon, TheProgramIconIsAThirtyTwoPixelSquareWithTransparentCorners) {
  const Resource* icon = FindResource(ProgramInstance(), ResourceKind::Icon, "CyclonymIcon");
  ASSERT_NE(icon, nullptr);
  IconImage image;
  ASSERT_TRUE(DecodeIcon(icon->bytes, image));
  EXPECT_EQ(image.width, 32);
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.pixels[0], 0u);
  int red = 0;
  for (std::uint32_t p : image.pixels) red += p == 0xFFFF0000 ? 1 : 0;
  EXPECT_GT(red, 50) << "the red ring";
}

TEST(DecodeIcon, RefusesDamagedIcons) {
  const auto good =
      Icon(2, 2, 4, {0, 0xFFFFFF}, {0x01, 0, 0, 0, 0x10, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0});
  IconImage image;
  ASSERT_TRUE(DecodeIcon(good, image));
  // Cut anywhere, the icon is refused and nothing past its end is read.
  for (std::size_t n = 0; n < good.size(); ++n) {
    IconImage cut;
    EXPECT_FALSE(DecodeIcon(std::span(good.data(), n), cut)) << n;
    EXPECT_EQ(cut.width, 0) << "unchanged";
  }
  auto with = [&](std::size_t at, std::uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    IconImage decoded;
    return DecodeIcon(bytes, decoded);
  };
  EXPECT_FALSE(with(2, 2)) << "type 2 is a cursor";
  EXPECT_FALSE(with(4, 0)) << "no images";
  EXPECT_FALSE(with(22 + 12, 2)) << "two planes";
  EXPECT_FALSE(with(22 + 14, 3)) << "three bits a pixel";
  EXPECT_FALSE(with(22 + 16, 1)) << "compressed";
  EXPECT_FALSE(with(22 + 7, 0x80)) << "negative width";
  EXPECT_FALSE(with(18, 0xFF)) << "image offset past the end";
}

}  // namespace
}  // namespace cyclonym
