// The icon theme's PNG icons in res/icons: one for each installed size,
// exactly that size, readable by an independent PNG decoder (Qt's), and
// showing the picture the artwork generator draws for that size. That the
// files are the generator's bytes is checked with the other artwork.
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/sprites/artwork.h"
#include "tools/sprites/icon_art.h"
#include "tools/sprites/png_writer.h"

namespace soribe::art {
namespace {

// Pixels of `decoded` that differ from `image`; -1 when the sizes differ.
int Differences(const QImage& decoded, const Image& image) {
  if (decoded.width() != image.Width() || decoded.height() != image.Height()) return -1;
  int n = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const QRgb q = decoded.pixel(x, y);
      const Pixel p = image.At(x, y);
      n += qRed(q) != p.r || qGreen(q) != p.g || qBlue(q) != p.b || qAlpha(q) != 255;
    }
  return n;
}

TEST(ThemeIcons, OnePngForEachSizeDrawnForThatSize) {
  const std::string expected[] = {"16", "24", "32", "48", "64", "128", "256"};
  ASSERT_EQ(std::size(kThemeIconSizes), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const int size = kThemeIconSizes[i];
    SCOPED_TRACE(size);
    const std::string path = std::string(SORIBE_RES_DIR) + "/icons/soribe-" + expected[i] + ".png";
    QImage decoded;
    ASSERT_TRUE(decoded.load(QString::fromStdString(path), "PNG")) << path;
    EXPECT_EQ(decoded.width(), size);
    EXPECT_EQ(decoded.height(), size);
    EXPECT_EQ(Differences(decoded, MakeIcon(size, 1)), 0);
  }
}

// A picture whose pixels all differ, in a size whose data needs several
// stored blocks, comes back from the decoder pixel for pixel.
TEST(PngWriter, DecodesToTheSamePixels) {
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{300, 180}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    Image image(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        image.Set(x, y,
                  {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                   static_cast<std::uint8_t>(x * 7 + y * 13)});
    const std::vector<std::uint8_t> bytes = EncodePng(image);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"));
    EXPECT_EQ(Differences(decoded, image), 0);
  }
}

}  // namespace
}  // namespace soribe::art
