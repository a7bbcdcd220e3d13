// What the sprite preparation bakes into the sprites: the board square
// around every disc, frame and marker, the smoothed edge, the composite
// player tiles, and nothing read or written outside the sheets.
#include "render/sprite_preparation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "render/disc_outline.h"
#include "res/resources.h"
#include "res/sprite_sheets.h"
#include "tests/support/render_fixture.h"
#include "tests/support/synthetic_sheets.h"

namespace soribe::testing {
namespace {

Sprites Prepared(int style, int disc1, int disc2, const SheetLoader& load = SyntheticSheet) {
  Sprites s;
  PrepareSprites(s, style, disc1, disc2, load);
  return s;
}

// Checks a disc-shaped cell at (cx, cy) of `prepared` against the same cell
// of `loaded`: the board square of style `style` outside the shape, the
// sprite averaged with the square on the outline, the sprite elsewhere.
void ExpectBakedDisc(const Surface& prepared, const Surface& loaded, int cx, int cy,
                     const Surface& tiles, int style) {
  std::set<std::pair<int, int>> outline;
  for (const OutlinePoint& p : kDiscOutline) outline.insert({p.x, p.y});
  int wrong = 0;
  for (int x = 0; x < kDiscWidth; ++x)
    for (int y = 0; y < kDiscHeight; ++y) {
      const Rgb square = tiles.GetPixel(kTileWidth * style + kDiscInTileX + x, kDiscInTileY + y);
      const Rgb sprite = loaded.GetPixel(cx + x, cy + y);
      const Rgb expected = !InsideDisc(x, y)          ? square
                           : outline.contains({x, y}) ? Average(sprite, square)
                                                      : sprite;
      if (prepared.GetPixel(cx + x, cy + y) != expected && ++wrong <= 3)
        ADD_FAILURE() << "cell (" << cx << "," << cy << ") pixel (" << x << "," << y << ")";
    }
  EXPECT_EQ(wrong, 0);
}

class EveryStyle : public ::testing::TestWithParam<int> {};

// Style 9 is the last tile of the sheet: its background must come from
// inside it, as for every other style.
TEST_P(EveryStyle, DiscsAndFramesStandOnTheirBoardSquare) {
  const int style = GetParam();
  const Sprites s = Prepared(style, kDiscBlue, kDiscRed);
  const Surface discs = SyntheticSheet(kDiscSheetId);
  const Surface flip = SyntheticSheet(kFlipSheetId);
  for (int d = 0; d < kDiscTypes; ++d)
    ExpectBakedDisc(s.discs, discs, kDiscWidth * d, 0, s.tiles, style);
  for (int c : {0, 5, 10})
    for (int r = 0; r < kFlipRows; ++r)
      ExpectBakedDisc(s.flip, flip, kDiscWidth * c, kDiscHeight * r, s.tiles, style);
}

TEST_P(EveryStyle, MarkersStandOnTheirBoardSquareAndMasksStayAsLoaded) {
  const int style = GetParam();
  const Sprites s = Prepared(style, kDiscYellow, kDiscGreen);
  const Surface hint = SyntheticSheet(kHintSheetId);
  for (int i = 0; i < kDiscTypes; ++i)
    for (int x = 0; x < kHintWidth; ++x)
      for (int y = 0; y < kHintHeight; ++y) {
        const Rgb square =
            s.tiles.GetPixel(kTileWidth * style + kHintInTileX + x, kHintInTileY + y);
        const Rgb expected = InsideMarker(x, y) ? hint.GetPixel(kHintWidth * i + x, y) : square;
        ASSERT_EQ(s.hint.GetPixel(kHintWidth * i + x, y), expected)
            << "marker " << i << " (" << x << "," << y << ")";
      }
  EXPECT_EQ(Crop(s.hint, kHintMaskX, 0, kHintWidth, kHintHeight),
            Crop(hint, kHintMaskX, 0, kHintWidth, kHintHeight));
  EXPECT_EQ(Crop(s.discs, kDiscMaskX, 0, kDiscWidth, kDiscHeight),
            Crop(SyntheticSheet(kDiscSheetId), kDiscMaskX, 0, kDiscWidth, kDiscHeight));
  EXPECT_EQ(s.hint.Height(), kHintSheetHeight);
}

TEST_P(EveryStyle, PlayerTilesAreTheBoardSquareWithEachPlayersDisc) {
  const int style = GetParam();
  const Sprites s = Prepared(style, kDiscGreen, kDiscYellow);
  const Surface loaded = SyntheticSheet(kTileSheetId);
  for (int n = 0; n < kBoardStyles; ++n) EXPECT_EQ(Tile(s.tiles, n), Tile(loaded, n)) << n;

  for (auto [tile, disc] : {std::pair{kPlayer1Tile, kDiscGreen}, {kPlayer2Tile, kDiscYellow}}) {
    Surface expected = Tile(loaded, style);
    expected.BitBlt(kDiscInTileX, kDiscInTileY, kDiscWidth, kDiscHeight, s.discs, kDiscWidth * disc,
                    0, Rop::kSrcCopy);
    EXPECT_EQ(Tile(s.tiles, tile), expected) << "tile " << tile;
  }
}

INSTANTIATE_TEST_SUITE_P(Styles, EveryStyle, ::testing::Range(0, kBoardStyles),
                         [](const auto& test) { return "style" + std::to_string(test.param); });

TEST(SpritePreparation, SameDiscTypesGiveIdenticalPlayerTiles) {
  const Sprites s = Prepared(4, kDiscRed, kDiscRed);
  EXPECT_EQ(Tile(s.tiles, kPlayer1Tile), Tile(s.tiles, kPlayer2Tile));
}

TEST(SpritePreparation, PreparingTwiceEqualsPreparingOnce) {
  const Sprites once = Prepared(7, kDiscBlue, kDiscGreen);
  Sprites twice = once;
  PrepareSprites(twice, 7, kDiscBlue, kDiscGreen, SyntheticSheet);
  EXPECT_EQ(twice.tiles, once.tiles);
  EXPECT_EQ(twice.discs, once.discs);
  EXPECT_EQ(twice.flip, once.flip);
  EXPECT_EQ(twice.hint, once.hint);
}

TEST(SpritePreparation, ChangingTheStyleRebuildsFromFreshSheets) {
  Sprites changed = Prepared(2, kDiscBlue, kDiscRed);
  PrepareSprites(changed, 8, kDiscYellow, kDiscRed, SyntheticSheet);
  const Sprites fresh = Prepared(8, kDiscYellow, kDiscRed);
  EXPECT_EQ(changed.tiles, fresh.tiles);
  EXPECT_EQ(changed.discs, fresh.discs);
  EXPECT_EQ(changed.flip, fresh.flip);
  EXPECT_EQ(changed.hint, fresh.hint);
}

// The tile sheet is read once; later preparations keep tiles 0–9 as they
// were loaded even if the loader would now give something else.
TEST(SpritePreparation, LoadsTheTileSheetOnlyTheFirstTime) {
  int tileLoads = 0;
  const SheetLoader counting = [&](int id) {
    if (id == kTileSheetId) ++tileLoads;
    return SyntheticSheet(id);
  };
  Sprites s;
  PrepareSprites(s, 0, kDiscBlue, kDiscRed, counting);
  const int firstTime = tileLoads;
  PrepareSprites(s, 0, kDiscBlue, kDiscRed, counting);
  EXPECT_EQ(s.ready, 1);
  // Each preparation also loads one scratch copy of the tile sheet.
  EXPECT_EQ(firstTime, 2);
  EXPECT_EQ(tileLoads, 3);
}

// Out-of-range styles from a damaged settings file are drawn as the
// nearest valid style.
TEST(SpritePreparation, OutOfRangeStylesAreClampedIntoTheSheets) {
  struct Case {
    int styles[3];
    int clamped[3];
  };
  for (const Case& c : {Case{{10, 4, -1}, {9, 3, 0}}, Case{{-3, 99, 2}, {0, 3, 2}},
                        Case{{1000000, -7, 1000}, {9, 0, 3}}}) {
    HeadlessPlatform platform;
    Position position;
    GamePhase phase = GamePhase::kNone;
    Settings damaged;
    Settings valid;
    std::copy(std::begin(c.styles), std::end(c.styles), damaged.styles);
    std::copy(std::begin(c.clamped), std::end(c.clamped), valid.styles);
    BoardPainter fromDamaged(platform, position, phase, damaged, SyntheticSheet);
    BoardPainter fromValid(platform, position, phase, valid, SyntheticSheet);
    fromDamaged.PrepareSprites();
    fromValid.PrepareSprites();
    const Sprites& a = fromDamaged.sprites();
    const Sprites& b = fromValid.sprites();
    EXPECT_EQ(a.tiles, b.tiles) << c.styles[0];
    EXPECT_EQ(a.discs, b.discs) << c.styles[0];
    EXPECT_EQ(a.flip, b.flip) << c.styles[0];
    EXPECT_EQ(a.hint, b.hint) << c.styles[0];
  }
}

// The built-in artwork: its disc mask is the shape of the outline table,
// and a prepared disc put on its board square shows no white corners.
TEST(BuiltInSheets, DiscMaskIsTheShapeOfTheOutlineTable) {
  const Surface discs = LoadBitmapResource(kDiscSheetId);
  for (int x = 0; x < kDiscWidth; ++x)
    for (int y = 0; y < kDiscHeight; ++y)
      ASSERT_EQ(discs.GetPixel(kDiscMaskX + x, y), InsideDisc(x, y) ? 0x000000u : 0xffffffu)
          << x << "," << y;
}

TEST(BuiltInSheets, PreparedDiscsOnTheirSquareShowNoWhiteCorners) {
  for (int style = 0; style < kBoardStyles; ++style) {
    const Sprites s = Prepared(style, kDiscBlue, kDiscRed, LoadBitmapResource);
    const Surface discs = LoadBitmapResource(kDiscSheetId);
    const Surface flip = LoadBitmapResource(kFlipSheetId);
    for (int d = 0; d < kDiscTypes; ++d)
      ExpectBakedDisc(s.discs, discs, kDiscWidth * d, 0, s.tiles, style);
    for (int c = 0; c < kFlipFrames; ++c)
      for (int r = 0; r < kFlipRows; ++r)
        ExpectBakedDisc(s.flip, flip, kDiscWidth * c, kDiscHeight * r, s.tiles, style);
  }
}

}  // namespace
}  // namespace soribe::testing
