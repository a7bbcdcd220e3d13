// The mask convention the sprite preparation depends on: every sprite is
// pure white exactly outside its mask and never pure white inside it, and
// the cells stand in the order the drawing code addresses them. The sheets
// painted at 2x keep the same convention in cells twice as wide and tall.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "render/disc_outline.h"
#include "render/disc_outline_2x.h"
#include "res/sprite_sheets.h"
#include "tools/sprites/artwork.h"
#include "tools/sprites/icon_art.h"

namespace soribe::art {
namespace {

bool IsWhite(Pixel p) { return p == kWhitePixel; }

// Mismatches between the sprite at (left, top) and the mask at (maskLeft, 0)
// of a mask sheet, over a w x h cell.
int ShapeMismatches(const Image& sheet, int left, int top, const Image& maskSheet, int maskLeft,
                    int w, int h) {
  int mismatches = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool inside = maskSheet.At(maskLeft + x, y) == kBlackPixel;
      if (IsWhite(sheet.At(left + x, top + y)) == inside) ++mismatches;
    }
  }
  return mismatches;
}

struct Average {
  double r = 0, g = 0, b = 0;
};

// The sheets of one scale and the disc shape they are painted in.
struct Sheets {
  int scale;
  Image discs;
  Image flip;
  Image hint;
  int discW() const { return kDiscWidth * scale; }
  int discH() const { return kDiscHeight * scale; }
  bool InsideDisc(int x, int y) const {
    return scale == 2 ? InsideDisc2x(x, y) : soribe::InsideDisc(x, y);
  }
};

const Sheets& SheetsAt(int scale) {
  static std::map<int, std::unique_ptr<Sheets>> cache;
  std::unique_ptr<Sheets>& sheets = cache[scale];
  if (!sheets)
    sheets.reset(
        new Sheets{scale, MakeDiscSheet(scale), MakeFlipSheet(scale), MakeHintSheet(scale)});
  return *sheets;
}

Average AverageInside(const Sheets& s, const Image& sheet, int left, int top) {
  Average a;
  int n = 0;
  for (int y = 0; y < s.discH(); ++y)
    for (int x = 0; x < s.discW(); ++x)
      if (s.InsideDisc(x, y)) {
        const Pixel p = sheet.At(left + x, top + y);
        a.r += p.r, a.g += p.g, a.b += p.b, ++n;
      }
  return {a.r / n, a.g / n, a.b / n};
}

// Disc types are told apart by their dominant channels.
bool LooksLike(int discType, Average a) {
  switch (discType) {
    case kDiscBlue:
      return a.b > a.r + 60 && a.b > a.g + 40;
    case kDiscRed:
      return a.r > a.g + 80 && a.r > a.b + 80;
    case kDiscYellow:
      return a.r > a.b + 80 && a.g > a.b + 60;
    default:
      return a.g > a.r + 60 && a.g > a.b + 40;
  }
}

class SpriteSheets : public ::testing::TestWithParam<int> {
 protected:
  const Sheets& s = SheetsAt(GetParam());
  int scale = GetParam();
};

TEST_P(SpriteSheets, SheetsAreTheirSizeTimesTheScale) {
  EXPECT_EQ(s.discs.Width(), kDiscSheetWidth * scale);
  EXPECT_EQ(s.discs.Height(), kDiscSheetHeight * scale);
  EXPECT_EQ(s.flip.Width(), kFlipSheetWidth * scale);
  EXPECT_EQ(s.flip.Height(), kFlipSheetHeight * scale);
  EXPECT_EQ(s.hint.Width(), kHintSheetWidth * scale);
  EXPECT_EQ(s.hint.Height(), kHintSheetHeight * scale);
}

TEST_P(SpriteSheets, DiscMaskIsTheDiscShape) {
  for (int y = 0; y < s.discH(); ++y)
    for (int x = 0; x < s.discW(); ++x)
      EXPECT_EQ(s.discs.At(kDiscMaskX * scale + x, y),
                s.InsideDisc(x, y) ? kBlackPixel : kWhitePixel)
          << x << "," << y;
}

TEST_P(SpriteSheets, DiscsHaveTheMaskShapeInTheirColours) {
  for (int type = 0; type < kDiscTypes; ++type) {
    EXPECT_EQ(ShapeMismatches(s.discs, type * s.discW(), 0, s.discs, kDiscMaskX * scale, s.discW(),
                              s.discH()),
              0)
        << "disc " << type;
    EXPECT_TRUE(LooksLike(type, AverageInside(s, s.discs, type * s.discW(), 0))) << "disc " << type;
  }
}

TEST_P(SpriteSheets, EveryFlipFrameHasTheDiscMaskShape) {
  for (int row = 0; row < kFlipRows; ++row)
    for (int column = 0; column < kFlipFrames; ++column)
      EXPECT_EQ(ShapeMismatches(s.flip, column * s.discW(), row * s.discH(), s.discs,
                                kDiscMaskX * scale, s.discW(), s.discH()),
                0)
          << "row " << row << " column " << column;
}

// Pixels of frame (row, column) that equal the same pixel of `discType`.
int PixelsOf(const Sheets& s, int row, int column, int discType) {
  int n = 0;
  for (int y = 0; y < s.discH(); ++y)
    for (int x = 0; x < s.discW(); ++x)
      if (s.InsideDisc(x, y) && s.flip.At(column * s.discW() + x, row * s.discH() + y) ==
                                    s.discs.At(discType * s.discW() + x, y))
        ++n;
  return n;
}

// Whether p has the hue of b rather than that of a; shading only scales a
// colour, so hue is compared as the share of each channel.
bool CloserInHue(Pixel p, Pixel a, Pixel b) {
  const auto distance = [](Pixel u, Pixel v) {
    const double su = u.r + u.g + u.b + 1.0, sv = v.r + v.g + v.b + 1.0;
    const double dr = u.r / su - v.r / sv, dg = u.g / su - v.g / sv, db = u.b / su - v.b / sv;
    return dr * dr + dg * dg + db * db;
  };
  return distance(p, b) < distance(p, a);
}

TEST_P(SpriteSheets, FlipRowsTurnFromFirstToSecondColourFromTheRight) {
  int area = 0;
  for (int y = 0; y < s.discH(); ++y)
    for (int x = 0; x < s.discW(); ++x) area += s.InsideDisc(x, y);
  for (int row = 0; row < kFlipRows; ++row) {
    SCOPED_TRACE(row);
    const auto [first, second] = kFlipRowColours[row];
    EXPECT_EQ(PixelsOf(s, row, 0, first), area);
    EXPECT_EQ(PixelsOf(s, row, kFlipFrames - 1, second), area);
    int previous = 0;
    for (int column = 1; column < kFlipFrames; ++column) {
      SCOPED_TRACE(column);
      int covered = 0;
      for (int y = 0; y < s.discH(); ++y) {
        // Along each line the second colour is one run reaching the right edge.
        bool reached = false;
        for (int x = 0; x < s.discW(); ++x) {
          if (!s.InsideDisc(x, y)) continue;
          const bool isSecond = CloserInHue(s.flip.At(column * s.discW() + x, row * s.discH() + y),
                                            s.discs.At(first * s.discW() + x, y),
                                            s.discs.At(second * s.discW() + x, y));
          EXPECT_FALSE(reached && !isSecond) << x << "," << y;
          reached = reached || isSecond;
          covered += isSecond;
        }
      }
      EXPECT_GT(covered, previous);
      previous = covered;
      if (column == kFlipFrames / 2) {
        EXPECT_NEAR(covered, area / 2, area / 20);
      }
    }
  }
}

TEST_P(SpriteSheets, MarkersHaveTheMarkerMaskShapeInTheirColours) {
  const int w = kHintWidth * scale, h = kHintHeight * scale, maskX = kHintMaskX * scale;
  int inside = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Pixel p = s.hint.At(maskX + x, y);
      ASSERT_TRUE(p == kBlackPixel || p == kWhitePixel) << x << "," << y;
      inside += p == kBlackPixel;
    }
    // The last column of a marker, at 1x, is not copied to the board.
    for (int x = w - scale; x < w; ++x) EXPECT_EQ(s.hint.At(maskX + x, y), kWhitePixel);
  }
  EXPECT_GT(inside, 100 * scale * scale);
  for (int type = 0; type < kDiscTypes; ++type)
    EXPECT_EQ(ShapeMismatches(s.hint, type * w, 0, s.hint, maskX, w, h), 0) << "marker " << type;
}

INSTANTIATE_TEST_SUITE_P(BothScales, SpriteSheets, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

// The 2x outline table is what the 2x mask in the sheet gives by the 1x rule:
// inside the shape, with a direct neighbour outside it or beyond the cell.
TEST(SpriteSheets2x, OutlineTableIsTheEdgeOfThePaintedMask) {
  const Image& discs = SheetsAt(2).discs;
  const auto inside = [&](int x, int y) {
    return x >= 0 && x < kDiscWidth2x && y >= 0 && y < kDiscHeight2x &&
           discs.At(2 * kDiscMaskX + x, y) == kBlackPixel;
  };
  std::set<std::pair<int, int>> edge;
  for (int x = 0; x < kDiscWidth2x; ++x)
    for (int y = 0; y < kDiscHeight2x; ++y)
      if (inside(x, y) &&
          (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)))
        edge.insert({x, y});
  std::set<std::pair<int, int>> table;
  for (const OutlinePoint& p : kDiscOutline2x)
    EXPECT_TRUE(table.insert({p.x, p.y}).second) << "twice: " << p.x << "," << p.y;
  EXPECT_EQ(table, edge);
  EXPECT_EQ(kOutlinePoints2x, static_cast<int>(table.size()));
}

// Halved, the 2x shapes are the 1x shapes but for a few edge pixels: a
// 1x pixel counts as inside when at least two of its four 2x pixels are.
TEST(SpriteSheets2x, HalvedMasksAreThe1xMasks) {
  const Sheets& one = SheetsAt(1);
  const Sheets& two = SheetsAt(2);
  const auto mismatches = [](const Image& a, int aLeft, const Image& b, int bLeft, int w, int h) {
    int n = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        int inside = 0;
        for (int k = 0; k < 4; ++k)
          inside += b.At(bLeft + 2 * x + k % 2, 2 * y + k / 2) == kBlackPixel;
        n += (inside >= 2) != (a.At(aLeft + x, y) == kBlackPixel);
      }
    return n;
  };
  const int discs =
      mismatches(one.discs, kDiscMaskX, two.discs, 2 * kDiscMaskX, kDiscWidth, kDiscHeight);
  EXPECT_LT(discs, 40) << discs;  // of 128 outline pixels
  EXPECT_LT(mismatches(one.hint, kHintMaskX, two.hint, 2 * kHintMaskX, kHintWidth, kHintHeight),
            16);
}

TEST(TileSheet, TenDifferentSquaresWithADarkRightAndBottomEdge) {
  for (int scale : kScales) {
    SCOPED_TRACE(scale);
    const Image tiles = MakeTileSheet(scale);
    ASSERT_EQ(tiles.Width(), kTileSheetWidth * scale);
    ASSERT_EQ(tiles.Height(), kTileSheetHeight * scale);
    const int w = kTileWidth * scale, h = kTileHeight * scale;
    const auto brightness = [&](int x, int y) {
      const Pixel p = tiles.At(x, y);
      return p.r + p.g + p.b;
    };
    for (int style = 0; style < kBoardStyles; ++style) {
      SCOPED_TRACE(style);
      const int left = style * w;
      for (int other = 0; other < style; ++other) {
        int same = 0;
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x) same += tiles.At(left + x, y) == tiles.At(other * w + x, y);
        EXPECT_LT(same, w * h / 10) << "like style " << other;
      }
      for (int y = 2 * scale; y < h - 2 * scale; ++y)
        EXPECT_LT(brightness(left + w - 1, y), brightness(left + w / 2, y) + 1);
      for (int x = 2 * scale; x < w - 2 * scale; ++x)
        EXPECT_LT(brightness(left + x, h - 1), brightness(left + x, h / 2) + 1);
    }
  }
}

struct IconCase {
  int size;
  int scale;
};

class Icon : public ::testing::TestWithParam<IconCase> {};

TEST_P(Icon, BoardPieceWithBlackAndWhiteDiscsOnGreen) {
  const auto [logical, scale] = GetParam();
  const int size = logical * scale;
  const Image icon = MakeIcon(logical, scale);
  ASSERT_EQ(icon.Width(), size);
  ASSERT_EQ(icon.Height(), size);
  const int q = size / 4;  // quadrant centres at q and 3q
  const auto grey = [&](int x, int y) {
    const Pixel p = icon.At(x, y);
    return (p.r + p.g + p.b) / 3;
  };
  EXPECT_LT(grey(q, q), 80);                     // black disc top left
  EXPECT_LT(grey(3 * q, 3 * q), 80);             // and bottom right
  EXPECT_GT(grey(3 * q, q), 180);                // white disc top right
  EXPECT_GT(grey(q, 3 * q), 180);                // and bottom left
  EXPECT_EQ(icon.At(0, q), kBlackPixel);         // lines around and between
  EXPECT_EQ(icon.At(size / 2, q), kBlackPixel);  // the squares
  EXPECT_EQ(icon.At(q, size / 2), kBlackPixel);
  const Pixel square = icon.At(scale, scale);  // a corner of the top-left square
  EXPECT_GT(square.g, square.r + 60);
  EXPECT_GT(square.g, square.b + 60);
}

INSTANTIATE_TEST_SUITE_P(BothSizesBothScales, Icon,
                         ::testing::Values(IconCase{32, 1}, IconCase{16, 1}, IconCase{32, 2},
                                           IconCase{16, 2}),
                         [](const auto& info) {
                           return std::to_string(info.param.size) + "px_x" +
                                  std::to_string(info.param.scale);
                         });

}  // namespace
}  // namespace soribe::art
