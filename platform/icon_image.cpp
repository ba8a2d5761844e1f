#include "platform/icon_image.h"

#include <algorithm>
#include <array>

#include "platform/resources.h"

namespace cyclonym {
namespace {

constexpr std::array<std::uint8_t, 8> PngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// The bytes of one row of a bitmap of that width and depth: whole 32-bit words.
std::size_t RowBytes(std::size_t width, std::size_t bits) { return (width * bits + 31) / 32 * 4; }

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

}  // namespace

bool DecodeIcon(std::span<const std::uint8_t> bytes, IconImage& image) {
  ResourceReader header(bytes);
  std::uint16_t reserved = 0, type = 0, count = 0;
  if (!header.Word(reserved) || !header.Word(type) || !header.Word(count) || reserved != 0 ||
      type != 1 || count == 0) {
    return false;
  }
  // The first directory entry: width, height, colours, reserved, planes, bits, size, offset.
  std::uint8_t skip = 0;
  std::uint16_t skip_word = 0;
  std::uint32_t size = 0, offset = 0;
  for (int i = 0; i < 4; ++i) {
    if (!header.Byte(skip)) return false;
  }
  if (!header.Word(skip_word) || !header.Word(skip_word) || !header.Dword(size) ||
      !header.Dword(offset)) {
    return false;
  }
  if (offset > bytes.size() || size > bytes.size() - offset) return false;
  const std::span<const std::uint8_t> data = bytes.subspan(offset, size);

  if (data.size() >= PngSignature.size() &&
      std::equal(PngSignature.begin(), PngSignature.end(), data.begin())) {
    image = IconImage{};
    image.png = data;
    return true;
  }

  // BITMAPINFOHEADER: size, width, height (colour bitmap and mask), planes, bits,
  // compression, image size, two resolutions, colours used, colours important.
  ResourceReader info(data);
  std::uint32_t header_size = 0, width = 0, double_height = 0, compression = 0, unused = 0,
                colours_used = 0;
  std::uint16_t planes = 0, bits = 0;
  if (!info.Dword(header_size) || !info.Dword(width) || !info.Dword(double_height) ||
      !info.Word(planes) || !info.Word(bits) || !info.Dword(compression) || !info.Dword(unused) ||
      !info.Dword(unused) || !info.Dword(unused) || !info.Dword(colours_used)) {
    return false;
  }
  // Width and height are signed fields; a negative one reads as a huge value and is refused.
  const std::uint32_t height = double_height / 2;
  if (header_size < 40 || header_size > data.size() || planes != 1 || compression != 0 ||
      width < 1 || width > 256 || height < 1 || height > 256 || double_height % 2 != 0) {
    return false;
  }
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;

  std::size_t palette_size = 0;
  if (bits <= 8) {
    const std::size_t full = std::size_t{1} << bits;
    palette_size = colours_used == 0 ? full : std::min<std::size_t>(colours_used, full);
  }
  const std::size_t palette_at = header_size;
  const std::size_t colour_at = palette_at + 4 * palette_size;
  const std::size_t colour_row = RowBytes(width, bits), mask_row = RowBytes(width, 1);
  const std::size_t mask_at = colour_at + colour_row * height;
  if (mask_at + mask_row * height > data.size()) return false;

  std::vector<std::uint32_t> palette(palette_size);
  for (std::size_t i = 0; i < palette_size; ++i) {
    palette[i] = 0xFF000000u | (Le32(data, palette_at + 4 * i) & 0x00FFFFFFu);
  }

  IconImage decoded;
  decoded.width = static_cast<int>(width);
  decoded.height = static_cast<int>(height);
  decoded.pixels.resize(std::size_t{width} * height);
  bool any_alpha = false;
  for (std::size_t y = 0; y < height; ++y) {
    const std::size_t row = colour_at + (height - 1 - y) * colour_row;  // bottom row first
    for (std::size_t x = 0; x < width; ++x) {
      std::uint32_t pixel = 0;
      if (bits <= 8) {
        const std::size_t bit = x * bits;
        const unsigned shift = 8 - bits - bit % 8;
        const std::size_t index = (data[row + bit / 8] >> shift) & ((1u << bits) - 1);
        pixel = index < palette_size ? palette[index] : 0xFF000000u;
      } else if (bits == 24) {
        const std::size_t at = row + 3 * x;
        pixel = 0xFF000000u | data[at + 2] << 16 | data[at + 1] << 8 | data[at];
      } else {
        pixel = Le32(data, row + 4 * x);
        any_alpha = any_alpha || (pixel >> 24) != 0;
      }
      decoded.pixels[y * width + x] = pixel;
    }
  }
  if (bits == 32 && any_alpha) {
    image = std::move(decoded);
    return true;
  }
  for (std::size_t y = 0; y < height; ++y) {
    const std::size_t row = mask_at + (height - 1 - y) * mask_row;
    for (std::size_t x = 0; x < width; ++x) {
      std::uint32_t& pixel = decoded.pixels[y * width + x];
      const bool transparent = (data[row + x / 8] >> (7 - x % 8)) & 1;
      pixel = transparent ? 0 : pixel | 0xFF000000u;
    }
  }
  image = std::move(decoded);
  return true;
}

}  // namespace cyclonym
