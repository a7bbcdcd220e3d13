// The mask convention the sprite preparation depends on: every sprite is
// pure white exactly outside its mask and never pure white inside it, and
// the cells stand in the order the drawing code addresses them.
#include <gtest/gtest.h>

#include "render/disc_outline.h"
#include "res/sprite_sheets.h"
#include "tools/sprites/artwork.h"
#include "tools/sprites/icon_art.h"

namespace soribe::art {
namespace {

bool IsWhite(Pixel p) { return p == kWhitePixel; }

// Mismatches between the sprite at (left, top) and the mask at (maskLeft, 0)
// of the same sheet size w x h; the mask itself must be black and white only.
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

Average AverageInside(const Image& sheet, int left, int top) {
  Average a;
  int n = 0;
  for (int y = 0; y < kDiscHeight; ++y)
    for (int x = 0; x < kDiscWidth; ++x)
      if (InsideDisc(x, y)) {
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

class SpriteSheets : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    discs_ = new Image(MakeDiscSheet());
    flip_ = new Image(MakeFlipSheet());
    hint_ = new Image(MakeHintSheet());
  }
  static void TearDownTestSuite() {
    delete discs_;
    delete flip_;
    delete hint_;
  }
  static Image* discs_;
  static Image* flip_;
  static Image* hint_;
};
Image* SpriteSheets::discs_ = nullptr;
Image* SpriteSheets::flip_ = nullptr;
Image* SpriteSheets::hint_ = nullptr;

TEST_F(SpriteSheets, DiscMaskIsTheShapeOfTheOutlineTable) {
  for (int y = 0; y < kDiscHeight; ++y)
    for (int x = 0; x < kDiscWidth; ++x)
      EXPECT_EQ(discs_->At(kDiscMaskX + x, y), InsideDisc(x, y) ? kBlackPixel : kWhitePixel)
          << x << "," << y;
}

TEST_F(SpriteSheets, DiscsHaveTheMaskShapeInTheirColours) {
  for (int type = 0; type < kDiscTypes; ++type) {
    EXPECT_EQ(ShapeMismatches(*discs_, type * kDiscWidth, 0, *discs_, kDiscMaskX, kDiscWidth,
                              kDiscHeight),
              0)
        << "disc " << type;
    EXPECT_TRUE(LooksLike(type, AverageInside(*discs_, type * kDiscWidth, 0))) << "disc " << type;
  }
}

TEST_F(SpriteSheets, EveryFlipFrameHasTheDiscMaskShape) {
  for (int row = 0; row < kFlipRows; ++row)
    for (int column = 0; column < kFlipFrames; ++column)
      EXPECT_EQ(ShapeMismatches(*flip_, column * kDiscWidth, row * kDiscHeight, *discs_, kDiscMaskX,
                                kDiscWidth, kDiscHeight),
                0)
          << "row " << row << " column " << column;
}

// Pixels of frame (row, column) that equal the same pixel of `discType`.
int PixelsOf(const Image& flip, int row, int column, const Image& discs, int discType) {
  int n = 0;
  for (int y = 0; y < kDiscHeight; ++y)
    for (int x = 0; x < kDiscWidth; ++x)
      if (InsideDisc(x, y) && flip.At(column * kDiscWidth + x, row * kDiscHeight + y) ==
                                  discs.At(discType * kDiscWidth + x, y))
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

TEST_F(SpriteSheets, FlipRowsTurnFromFirstToSecondColourFromTheRight) {
  int area = 0;
  for (int x = 0; x < kDiscWidth; ++x) area += DiscColumnSpan(x).last - DiscColumnSpan(x).first + 1;
  for (int row = 0; row < kFlipRows; ++row) {
    SCOPED_TRACE(row);
    const auto [first, second] = kFlipRowColours[row];
    EXPECT_EQ(PixelsOf(*flip_, row, 0, *discs_, first), area);
    EXPECT_EQ(PixelsOf(*flip_, row, kFlipFrames - 1, *discs_, second), area);
    int previous = 0;
    for (int column = 1; column < kFlipFrames; ++column) {
      SCOPED_TRACE(column);
      int covered = 0;
      for (int y = 0; y < kDiscHeight; ++y) {
        // Along each line the second colour is one run reaching the right edge.
        bool reached = false;
        for (int x = 0; x < kDiscWidth; ++x) {
          if (!InsideDisc(x, y)) continue;
          const bool isSecond = CloserInHue(
              flip_->At(column * kDiscWidth + x, row * kDiscHeight + y),
              discs_->At(first * kDiscWidth + x, y), discs_->At(second * kDiscWidth + x, y));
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

TEST_F(SpriteSheets, MarkersHaveTheMarkerMaskShapeInTheirColours) {
  int inside = 0;
  for (int y = 0; y < kHintHeight; ++y) {
    for (int x = 0; x < kHintWidth; ++x) {
      const Pixel p = hint_->At(kHintMaskX + x, y);
      ASSERT_TRUE(p == kBlackPixel || p == kWhitePixel) << x << "," << y;
      inside += p == kBlackPixel;
    }
    // The last column of a marker is not copied to the board.
    EXPECT_EQ(hint_->At(kHintMaskX + kHintWidth - 1, y), kWhitePixel);
  }
  EXPECT_GT(inside, 100);
  for (int type = 0; type < kDiscTypes; ++type)
    EXPECT_EQ(
        ShapeMismatches(*hint_, type * kHintWidth, 0, *hint_, kHintMaskX, kHintWidth, kHintHeight),
        0)
        << "marker " << type;
}

TEST(TileSheet, TenDifferentSquaresWithADarkRightAndBottomEdge) {
  const Image tiles = MakeTileSheet();
  const auto brightness = [&](int x, int y) {
    const Pixel p = tiles.At(x, y);
    return p.r + p.g + p.b;
  };
  for (int style = 0; style < kBoardStyles; ++style) {
    SCOPED_TRACE(style);
    const int left = style * kTileWidth;
    for (int other = 0; other < style; ++other) {
      int same = 0;
      for (int y = 0; y < kTileHeight; ++y)
        for (int x = 0; x < kTileWidth; ++x)
          same += tiles.At(left + x, y) == tiles.At(other * kTileWidth + x, y);
      EXPECT_LT(same, kTileWidth * kTileHeight / 10) << "like style " << other;
    }
    for (int y = 2; y < kTileHeight - 2; ++y)
      EXPECT_LT(brightness(left + kTileWidth - 1, y), brightness(left + kTileWidth / 2, y) + 1);
    for (int x = 2; x < kTileWidth - 2; ++x)
      EXPECT_LT(brightness(left + x, kTileHeight - 1), brightness(left + x, kTileHeight / 2) + 1);
  }
}

class Icon : public ::testing::TestWithParam<int> {};

TEST_P(Icon, BoardPieceWithBlackAndWhiteDiscsOnGreen) {
  const int size = GetParam();
  const Image icon = MakeIcon(size);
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
  const Pixel square = icon.At(1, 1);  // a corner of the top-left square
  EXPECT_GT(square.g, square.r + 60);
  EXPECT_GT(square.g, square.b + 60);
}

INSTANTIATE_TEST_SUITE_P(BothSizes, Icon, ::testing::Values(32, 16));

}  // namespace
}  // namespace soribe::art
