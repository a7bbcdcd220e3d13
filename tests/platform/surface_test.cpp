/*
 * Pins down the pixel rules of Surface: copying and erasing blits, fills, clipping, change reports
 * and access outside the bounds. The larger tests work out each expected pixel from its
 * coordinates and compare the whole destination, so a stray write outside the rectangle fails as
 * surely as a wrong pixel within it. Clipping is run as a table of rectangles that overhang the
 * source, the destination or both.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "tests/support/pictures.h"

namespace soribe {
namespace {

using testing::Numbered;

TEST(SurfaceBitBlt, SrcCopyCopiesTheRectangleExactly) {
  const Surface src = Numbered(20, 10);
  Surface dst(30, 30, MakeRgb(1, 2, 3));
  dst.BitBlt(5, 6, 4, 3, src, 2, 1, Rop::kSrcCopy);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool inside = x >= 5 && x < 9 && y >= 6 && y < 9;
      // Destination corner (5, 6) takes source corner (2, 1), hence the offsets 3 and 5: the last
      // pixel copied, (8, 8), comes from (5, 3).
      EXPECT_EQ(dst.GetPixel(x, y), inside ? src.GetPixel(x - 3, y - 5) : MakeRgb(1, 2, 3))
          << x << "," << y;
    }
}

TEST(SurfaceBitBlt, SrcEraseIsSourceAndNotDestination) {
  Surface src(1, 1, 0xa5c3f0);
  Surface dst(1, 1, 0x0ff00f);
  dst.BitBlt(0, 0, 1, 1, src, 0, 0, Rop::kSrcErase);
  // By bytes: a5 & ~0f = a0, c3 & ~f0 = 03 and f0 & ~0f = f0, giving 0xa003f0. The final mask
  // drops the top byte, which the complement sets and a colour does not use.
  EXPECT_EQ(dst.GetPixel(0, 0), 0xa5c3f0u & ~0x0ff00fu & 0xffffffu);
}

TEST(SurfaceBitBlt, SrcEraseWithBlackMaskKeepsSpriteAndClearsSurround) {
  // The black-mask idiom: a white-surround sprite erased onto a mask that is
  // black inside the shape leaves the sprite inside and black outside.
  Surface sprite(2, 1, MakeRgb(255, 255, 255));
  sprite.SetPixel(0, 0, MakeRgb(10, 200, 30));
  Surface mask(2, 1, MakeRgb(255, 255, 255));
  mask.SetPixel(0, 0, 0);
  // Inside the shape, sprite & ~0 is the sprite itself; outside, white & ~white is 0.
  mask.BitBlt(0, 0, 2, 1, sprite, 0, 0, Rop::kSrcErase);
  EXPECT_EQ(mask.GetPixel(0, 0), MakeRgb(10, 200, 30));
  EXPECT_EQ(mask.GetPixel(1, 0), 0u);
}

struct ClipCase {
  const char* name;
  // (x, y) is the destination corner, w × h the size and (sx, sy) the source corner. Either corner
  // may be negative.
  int x, y, w, h, sx, sy;
};

// Every case copies from a 6 × 5 source into an 8 × 7 destination; only the
// pixels that lie inside both take part, the rest stay untouched.
class SurfaceClip : public ::testing::TestWithParam<ClipCase> {};

TEST_P(SurfaceClip, OnlyPixelsInsideBothSurfacesChange) {
  const ClipCase c = GetParam();
  const Surface src = Numbered(6, 5, 1, MakeRgb(0, 0, 100));
  const Rgb background = MakeRgb(9, 9, 9);
  Surface dst(8, 7, background);
  dst.BitBlt(c.x, c.y, c.w, c.h, src, c.sx, c.sy, Rop::kSrcCopy);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 8; ++x) {
      // (i, j) is the offset within the requested rectangle and (fx, fy) the source pixel it pairs
      // with. Clipping must not shift this pairing: with x = -2 and sx = 0, destination column 0
      // has i = 2 and shows source column 2, not column 0. With x = 2 and sx = -2, columns 2 and 3
      // stay background and column 4 is the first copied, from source column 0.
      const int i = x - c.x, j = y - c.y;
      const int fx = c.sx + i, fy = c.sy + j;
      const bool copied =
          i >= 0 && i < c.w && j >= 0 && j < c.h && fx >= 0 && fx < 6 && fy >= 0 && fy < 5;
      EXPECT_EQ(dst.GetPixel(x, y), copied ? src.GetPixel(fx, fy) : background)
          << c.name << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SurfaceClip,
                         ::testing::Values(ClipCase{"inside", 1, 1, 3, 3, 1, 1},
                                           ClipCase{"negative destination", -2, -1, 5, 4, 0, 0},
                                           ClipCase{"past destination edge", 6, 5, 5, 5, 0, 0},
                                           ClipCase{"negative source", 2, 2, 4, 4, -2, -1},
                                           ClipCase{"past source edge", 0, 0, 8, 7, 3, 2},
                                           ClipCase{"both sides", -1, -1, 10, 10, -1, -1},
                                           ClipCase{"entirely outside", 9, 0, 3, 3, 0, 0},
                                           ClipCase{"zero size", 1, 1, 0, 3, 0, 0}),
                         [](const auto& test) {
                           // Spaces are not allowed in gtest parameter names, so they become
                           // underscores.
                           std::string n = test.param.name;
                           for (char& ch : n)
                             if (ch == ' ') ch = '_';
                           return n;
                         });

TEST(SurfaceBitBlt, OverlappingCopyWithinOneSurfaceActsThroughATemporary) {
  Surface s = Numbered(10, 1);
  const Surface before = s;
  // A plain left-to-right copy in place would go wrong from x = 4 on: it would read pixel 2, which
  // by then already holds the old pixel 0.
  s.BitBlt(2, 0, 6, 1, s, 0, 0, Rop::kSrcCopy);
  for (int x = 2; x < 8; ++x) EXPECT_EQ(s.GetPixel(x, 0), before.GetPixel(x - 2, 0));
}

TEST(SurfaceFillRect, RightAndBottomEdgesAreExclusive) {
  Surface s(6, 6);
  // The arguments are left, top, right and bottom, not a width and height: (1, 2) to (4, 5) fills
  // 3 × 3 pixels.
  s.FillRect(1, 2, 4, 5, MakeRgb(0, 0, 255));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(s.GetPixel(x, y), (x >= 1 && x < 4 && y >= 2 && y < 5) ? MakeRgb(0, 0, 255) : 0u)
          << x << "," << y;
}

TEST(SurfaceFillRect, ClipsToTheSurfaceAndIgnoresEmptyRectangles) {
  Surface s(4, 4);
  // Only the part from (0, 0) up to, but not including, (2, 2) lies on the surface.
  s.FillRect(-3, -3, 2, 2, 0x112233);
  s.FillRect(3, 3, 3, 9, 0xffffff);  // no width
  s.FillRect(5, 0, 9, 4, 0xffffff);  // outside
  EXPECT_EQ(s.GetPixel(0, 0), 0x112233u);
  EXPECT_EQ(s.GetPixel(1, 1), 0x112233u);
  EXPECT_EQ(s.GetPixel(2, 1), 0u);
  EXPECT_EQ(s.GetPixel(3, 3), 0u);
}

TEST(SurfaceListener, ReportsTheClippedRectangleOfEachChange) {
  Surface s(10, 10);
  std::vector<std::tuple<int, int, int, int>> changes;
  s.SetChangeListener([&](int x, int y, int w, int h) { changes.emplace_back(x, y, w, h); });
  const Surface src(4, 4, 0xffffff);
  s.BitBlt(8, -1, 4, 4, src, 0, 0, Rop::kSrcCopy);
  s.FillRect(-5, 2, 3, 4, 1);
  s.SetPixel(20, 20, 1);  // outside: no change
  // The blit spans columns 8 to 11 and rows -1 to 2, of which columns 8 and 9 and rows 0 to 2
  // remain: 2 × 3 at (8, 0). The fill loses its five negative columns, leaving 3 × 2 at (0, 2).
  const std::vector<std::tuple<int, int, int, int>> expected = {{8, 0, 2, 3}, {0, 2, 3, 2}};
  EXPECT_EQ(changes, expected);
}

TEST(SurfacePixel, OutsideReadsInvalidAndWritesNothing) {
  Surface s(2, 2, 5);
  s.SetPixel(-1, 0, 9);
  s.SetPixel(2, 1, 9);
  EXPECT_EQ(s.GetPixel(-1, 0), kInvalidColor);
  EXPECT_EQ(s.GetPixel(0, 2), kInvalidColor);
  // Comparing the whole surface shows that the two writes outside did not land on some other
  // pixel.
  EXPECT_EQ(s, Surface(2, 2, 5));
}

}  // namespace
}  // namespace soribe
