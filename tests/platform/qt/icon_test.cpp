// The window icon as the program decodes it is the icon as Qt's own icon reader shows it,
// pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/icon_image.h"
#include "resources/program_resources.h"

namespace cyclonym {
namespace {

TEST(ProgramIcon, DecodedAsQtsIconReaderDecodesIt) {
  const Resource* icon = FindResource(ProgramInstance(), ResourceKind::Icon, "CyclonymIcon");
  ASSERT_NE(icon, nullptr);
  QImage qt;
  ASSERT_TRUE(qt.loadFromData(icon->bytes.data(), static_cast<int>(icon->bytes.size()), "ICO"))
      << "Qt's icon reader (the qico image format plugin) is needed for this test";
  IconImage ours;
  ASSERT_TRUE(DecodeIcon(icon->bytes, ours));
  ASSERT_EQ(QSize(ours.width, ours.height), qt.size());
  const QImage decoded = QImage(reinterpret_cast<const uchar*>(ours.pixels.data()), ours.width,
                                ours.height, ours.width * 4, QImage::Format_ARGB32)
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage expected = qt.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < qt.height(); ++y) {
    for (int x = 0; x < qt.width(); ++x) {
      ASSERT_EQ(decoded.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace cyclonym
