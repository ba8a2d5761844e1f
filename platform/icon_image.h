// The picture in an icon resource, decoded by the program itself, so that showing the
// window's icon loads no image-format plugin of the toolkit at start-up.
//
// An icon resource is the standard icon file: a 6-byte header (0, type 1, the count), a
// 16-byte directory entry for each image, and the images. The first image is the one
// decoded, as the toolkit's own reader takes it. An image is either a device-independent
// bitmap (a BITMAPINFOHEADER with twice the image's height, the palette, the colour
// bitmap and the 1-bit transparency mask, rows from the bottom) or a complete PNG file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace cyclonym {

struct IconImage {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB, not premultiplied, rows from the top; empty when the image is a PNG.
  std::vector<std::uint32_t> pixels;
  // The PNG file the image is, within the resource's bytes; empty for a bitmap.
  std::span<const std::uint8_t> png;
};

// Decodes the first image of an icon resource. Bitmaps of 1, 4, 8, 24 and 32 bits a pixel,
// uncompressed, 1 to 256 pixels each way: a pixel is transparent where the mask has a 1,
// and a 32-bit bitmap keeps its alpha unless every alpha is zero (an old icon that relies
// on its mask). A palette index past the palette is black. False, with image unchanged,
// for anything else or for bytes that end early.
bool DecodeIcon(std::span<const std::uint8_t> bytes, IconImage& image);

}  // namespace cyclonym
