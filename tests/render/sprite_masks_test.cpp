// The mask convention the sprite preparation depends on: every sprite is
// pure white exactly outside its mask and never pure white inside it, and
// the cells stand in the order the drawing code addresses them. The sheets
// painted at 2x keep the same convention in cells twice as wide and tall.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "render/disc_outline.h"
#include "render/disc_outline_2x.h"
#include "res/sprite_sheets.h"
#include "tools/sprites/artwork.h"
#include "tools/sprites/icon_art.h"
#include "tools/sprites/tile_art.h"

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

// The colourful part of a colour, as a direction: what is left after the
// grey or white in it is taken away, normalised. Shading scales it and a
// gloss adds white to it, so it stays the disc's own colour under both.
struct Chroma {
  double r, g, b;
};

Chroma ChromaOf(double r, double g, double b) {
  const double grey = std::min({r, g, b});
  r -= grey, g -= grey, b -= grey;
  const double n = std::sqrt(r * r + g * g + b * b) + 1e-9;
  return {r / n, g / n, b / n};
}

Chroma ChromaOf(Average a) { return ChromaOf(a.r, a.g, a.b); }

// A highlight, nearly white, tells no colour.
bool Colourless(Pixel p) {
  const int high = std::max({p.r, p.g, p.b}), low = std::min({p.r, p.g, p.b});
  return high - low < high / 4;
}

// Whether p has the colour of the disc of chroma b rather than that of a.
bool CloserInHue(Pixel p, Chroma a, Chroma b) {
  const Chroma c = ChromaOf(p.r, p.g, p.b);
  return c.r * b.r + c.g * b.g + c.b * b.b > c.r * a.r + c.g * a.g + c.b * a.b;
}

TEST_P(SpriteSheets, FlipRowsTurnFromFirstToSecondColourFromTheRight) {
  int area = 0;
  for (int y = 0; y < s.discH(); ++y)
    for (int x = 0; x < s.discW(); ++x) area += s.InsideDisc(x, y);
  for (int row = 0; row < kFlipRows; ++row) {
    SCOPED_TRACE(row);
    const auto [first, second] = kFlipRowColours[row];
    const Chroma firstHue = ChromaOf(AverageInside(s, s.discs, first * s.discW(), 0));
    const Chroma secondHue = ChromaOf(AverageInside(s, s.discs, second * s.discW(), 0));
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
          const Pixel p = s.flip.At(column * s.discW() + x, row * s.discH() + y);
          if (Colourless(p)) continue;
          const bool isSecond = CloserInHue(p, firstHue, secondHue);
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
                         [](const auto& test) { return "x" + std::to_string(test.param); });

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

// Oak, marble, granite and walnut run on from one square into the next:
// the texture just past the right (bottom) edge is the texture at the left
// (top) edge, so neighbouring squares meet without a seam in the pattern.
TEST(TileSheet, GrainedSquaresContinueIntoTheNextSquare) {
  const auto distance = [](Colour a, Colour b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
  };
  for (const int style : {1, 2, 3, 7}) {
    SCOPED_TRACE(style);
    for (int i = 0; i < 40; ++i) {
      const double x = 0.3 + 1.37 * i, y = 0.6 + 1.13 * i;
      EXPECT_LT(distance(SquareTexture(style, x, y, 1), SquareTexture(style, x + kTileWidth, y, 1)),
                1e-6);
      EXPECT_LT(
          distance(SquareTexture(style, x, y, 1), SquareTexture(style, x, y + kTileHeight, 1)),
          1e-6);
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

// A small icon still shows the board: green on all four sides of each disc
// (halfway between the disc's middle and the line) and green over a good
// part of each square, not discs filling the squares.
TEST_P(Icon, EveryDiscHasGreenAroundIt) {
  const auto [logical, scale] = GetParam();
  const Image icon = MakeIcon(logical, scale);
  const int size = logical * scale;
  const auto green = [&](int x, int y) {
    const Pixel p = icon.At(x, y);
    return p.g > p.r + 60 && p.g > p.b + 60;
  };
  for (const int cx : {size / 4, 3 * size / 4}) {
    for (const int cy : {size / 4, 3 * size / 4}) {
      SCOPED_TRACE(std::to_string(cx) + "," + std::to_string(cy));
      const int reach = size / 4 - scale;  // to the square's outermost pixel
      EXPECT_TRUE(green(cx - reach, cy) && green(cx + reach - 1, cy));
      EXPECT_TRUE(green(cx, cy - reach) && green(cx, cy + reach - 1));
      int greens = 0;
      for (int y = cy - reach; y < cy + reach; ++y)
        for (int x = cx - reach; x < cx + reach; ++x) greens += green(x, y);
      EXPECT_GT(greens, reach * reach);  // a quarter of the square
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothSizesBothScales, Icon,
                         ::testing::Values(IconCase{32, 1}, IconCase{16, 1}, IconCase{32, 2},
                                           IconCase{16, 2}),
                         [](const auto& test) {
                           return std::to_string(test.param.size) + "px_x" +
                                  std::to_string(test.param.scale);
                         });

}  // namespace
}  // namespace soribe::art
