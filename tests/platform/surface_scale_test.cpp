// Surfaces at twice the resolution: the logical operations land on exactly
// the doubled device rectangles, and a surface moved to another scale keeps
// its logical size and its listener.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/headless_font.h"
#include "platform/headless_platform.h"
#include "platform/surface.h"
#include "tests/support/pictures.h"

namespace soribe {
namespace {

using Rect = std::tuple<int, int, int, int>;

using testing::Numbered;

TEST(SurfaceScale, LogicalOperationsCoverTheDoubledDeviceRectangle) {
  const Surface src = Numbered(40, 20, 2);
  // The constructor takes device pixels, so 60 × 60 at scale 2 is a logical 30 × 30.
  Surface dst(60, 60, MakeRgb(1, 2, 3), 2);
  std::vector<Rect> changes;
  dst.SetChangeListener([&](int x, int y, int w, int h) { changes.emplace_back(x, y, w, h); });
  dst.ScaledBitBlt(5, 6, 4, 3, src, 2, 1, Rop::kSrcCopy);
  dst.ScaledFillRect(20, 21, 23, 25, MakeRgb(7, 7, 7));
  // The listener hears device pixels. The blit's logical corner (5, 6) and size 4 × 3 double to
  // (10, 12) and 8 × 6. The fill is given by two corners, so it is 23 - 20 = 3 wide and 25 - 21 =
  // 4 high, which doubles to 6 × 8.
  EXPECT_EQ(changes, (std::vector<Rect>{{10, 12, 8, 6}, {40, 42, 6, 8}}));
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) {
      Rgb want = MakeRgb(1, 2, 3);
      // The source corner (2, 1) doubles too, to (4, 2): device column 10 reads source column 4
      // and row 12 reads row 2.
      if (x >= 10 && x < 18 && y >= 12 && y < 18) want = src.GetPixel(x - 6, y - 10);
      if (x >= 40 && x < 46 && y >= 42 && y < 50) want = MakeRgb(7, 7, 7);
      ASSERT_EQ(dst.GetPixel(x, y), want) << x << "," << y;
    }
}

TEST(SurfaceScale, AtScaleOneTheLogicalOperationsAreTheDeviceOnes) {
  const Surface src = Numbered(20, 10, 1);
  Surface a(30, 30, MakeRgb(1, 2, 3));
  // Copied before either is drawn on, because the erase below combines the source with what the
  // destination already holds.
  Surface b = a;
  a.ScaledBitBlt(5, 6, 4, 3, src, 2, 1, Rop::kSrcErase);
  b.BitBlt(5, 6, 4, 3, src, 2, 1, Rop::kSrcErase);
  a.ScaledFillRect(1, 2, 3, 4, 0x123456);
  b.FillRect(1, 2, 3, 4, 0x123456);
  EXPECT_EQ(a, b);
}

TEST(SurfaceScale, RescaleKeepsTheLogicalSizeAndTheListenerAndClears) {
  Surface s(610, 477, MakeRgb(9, 9, 9));
  std::vector<Rect> changes;
  s.SetChangeListener([&](int x, int y, int w, int h) { changes.emplace_back(x, y, w, h); });
  s.Rescale(2);
  EXPECT_EQ(s.Width(), 1220);
  EXPECT_EQ(s.Height(), 954);
  EXPECT_EQ(s.Scale(), 2);
  // The old colour is gone even in the last pixel: a rescale does not stretch the picture, so the
  // caller has to paint again.
  EXPECT_EQ(s.GetPixel(1219, 953), 0u);
  s.ScaledFillRect(0, 0, 1, 1, MakeRgb(5, 5, 5));
  // The rescale reports the whole new surface as one change. The second entry, one logical pixel,
  // shows that the listener is still attached.
  EXPECT_EQ(changes, (std::vector<Rect>{{0, 0, 1220, 954}, {0, 0, 2, 2}}));
  s.Rescale(1);
  EXPECT_EQ(s.Width(), 610);
  EXPECT_EQ(s.Height(), 477);
}

TEST(SurfaceScale, SurfacesOfDifferentScalesDiffer) {
  // Device size and pixels are equal here, so only the scale can tell the two apart.
  EXPECT_NE(Surface(4, 4, 0, 1), Surface(4, 4, 0, 2));
}

TEST(SurfaceScale, HeadlessWindowAtTwiceTheResolution) {
  HeadlessPlatform platform(2);
  EXPECT_EQ(platform.Window().Width(), 1220);
  EXPECT_EQ(platform.Window().Height(), 954);
  EXPECT_EQ(platform.Window().Scale(), 2);
}

// Text at scale 2 is the text at scale 1 with every pixel doubled, in a
// plain and in a large bold face.
TEST(SurfaceScale, HeadlessTextDoublesEveryDot) {
  for (const TextFont font : {TextFont{12, false}, TextFont{20, true}}) {
    Surface once(60, 30, MakeRgb(1, 1, 1));
    Surface twice(120, 60, MakeRgb(1, 1, 1), 2);
    // Both calls pass the same logical position and font; at scale 2 the text therefore starts
    // from device pixel (6, 8).
    DrawHeadlessText(once, 3, 4, "-42", font, MakeRgb(255, 255, 255), 0);
    DrawHeadlessText(twice, 3, 4, "-42", font, MakeRgb(255, 255, 255), 0);
    for (int y = 0; y < 60; ++y)
      for (int x = 0; x < 120; ++x)
        ASSERT_EQ(twice.GetPixel(x, y), once.GetPixel(x / 2, y / 2)) << font.lineHeight;
  }
}

}  // namespace
}  // namespace soribe
