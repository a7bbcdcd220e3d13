// The board drawn at twice the resolution for high-density screens: the
// same drawing steps land on exactly the doubled rectangles at the same
// moments, the sprites are prepared from the 2× sheets with the 2× outline,
// and the 2× picture, halved, is the 1× picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>
#include <vector>

#include "render/disc_outline_2x.h"
#include "render/layout.h"
#include "render/ripple.h"
#include "render/sprite_preparation.h"
#include "res/resources.h"
#include "tests/support/render_fixture.h"

namespace soribe::testing {
namespace {

using namespace layout;

// A synthetic sheet with every pixel doubled, as a sheet of scale 2.
Surface DoubledSyntheticSheet(int id) {
  const Surface once = SyntheticSheet(id);
  Surface twice(2 * once.Width(), 2 * once.Height(), 0, 2);
  for (int y = 0; y < twice.Height(); ++y)
    for (int x = 0; x < twice.Width(); ++x) twice.SetPixel(x, y, once.GetPixel(x / 2, y / 2));
  return twice;
}

// One board view at a scale, with a log of every change of its window.
struct View {
  explicit View(int scale, SheetLoader load)
      : platform(scale), painter(platform, position, phase, settings, std::move(load)) {
    Setup();
  }
  explicit View(int scale) : platform(scale), painter(platform, position, phase, settings) {
    Setup();
  }

  void Setup() {
    position = Position::Start();
    phase = GamePhase::kPlaying;
    settings.animation = 1;
    settings.showProgress = 1;
    settings.styles[0] = 3;
    settings.styles[1] = kDiscYellow;
    settings.styles[2] = kDiscRed;
    platform.Window().SetChangeListener(
        [this](int x, int y, int w, int h) { log.emplace_back(x, y, w, h, pass); });
  }

  // Plays `cell` for `player` and draws the move with its ripple, as the
  // board view does.
  void PlayAndDraw(int player, Cell cell) {
    position.SetSideToMove(player);
    const MoveResult move = position.Play(cell);
    ASSERT_TRUE(move.Placed());
    painter.DrawMoveStart(move);
    Ripple ripple(move);
    for (bool more = true; more; ++pass) more = ripple.DrawNextPass(painter);
    painter.DrawMoveEnd(move);
  }

  HeadlessPlatform platform;
  Position position;
  GamePhase phase = GamePhase::kNone;
  Settings settings;
  BoardPainter painter;
  int pass = 0;  // the ripple passes drawn so far
  std::vector<std::tuple<int, int, int, int, int>> log;
};

// The same steps on both views: a whole paint, two moves with ripples, the
// progress bar of a search and the side panel.
void PlayScript(View& v) {
  v.painter.DrawBoard();
  v.PlayAndDraw(kPlayer1, {4, 2});
  v.PlayAndDraw(kPlayer2, {3, 2});
  v.painter.DrawProgressStrip(false);
  for (int step = 0; step < 5; ++step) v.painter.DrawProgressStep(step, 5);
  v.painter.DrawProgressStrip(true);
  v.painter.DrawScores();
}

TEST(ScaledRender, EveryDrawingLandsOnTheDoubledRectangleAtTheSameMoment) {
  View once(1, SyntheticSheet);
  View twice(2, DoubledSyntheticSheet);
  PlayScript(once);
  PlayScript(twice);
  ASSERT_EQ(once.log.size(), twice.log.size());
  ASSERT_GT(once.log.size(), 100u);
  for (std::size_t i = 0; i < once.log.size(); ++i) {
    const auto [x, y, w, h, t] = once.log[i];
    EXPECT_EQ(twice.log[i], std::make_tuple(2 * x, 2 * y, 2 * w, 2 * h, t)) << "drawing " << i;
  }
}

// The bar's pieces are measured in device pixels: 230 steps at 2× fill one
// device column each, where 1× has only 115 columns to share among them.
TEST(ScaledRender, ProgressStepsUseTheFinerColumns) {
  View twice(2, DoubledSyntheticSheet);
  twice.painter.DrawBoard();
  twice.log.clear();
  for (int step = 0; step < 230; ++step) twice.painter.DrawProgressStep(step, 230);
  ASSERT_EQ(twice.log.size(), 230u);
  for (int step = 0; step < 230; ++step)
    EXPECT_EQ(twice.log[step], std::make_tuple(410 + step, 114, 1, 24, 0L)) << step;
  EXPECT_EQ(twice.platform.Window().GetPixel(639, 137), kBarColor);
  EXPECT_EQ(twice.platform.Window().GetPixel(639, 138), kStripColor);
}

// Each 2 × 2 block of the 2× sheets' disc cells after preparation: the board
// square outside the 2× mask, the blend on the 2× outline, the sheet's own
// pixels elsewhere inside.
TEST(ScaledRender, SpritesArePreparedFromThe2xSheetsWithThe2xOutline) {
  const int style = 9;
  Sprites s;
  PrepareSprites(s, style, kDiscGreen, kDiscBlue,
                 [](int id) { return LoadBitmapResourceAt(id, 2); });
  const Surface discs = LoadBitmapResourceAt(kDiscSheetId, 2);
  const Surface flip = LoadBitmapResourceAt(kFlipSheetId, 2);
  const Surface tiles = LoadBitmapResourceAt(kTileSheetId, 2);
  ASSERT_EQ(s.discs.Scale(), 2);
  const int w = 2 * kDiscWidth;
  const int h = 2 * kDiscHeight;
  std::vector<bool> outline(static_cast<std::size_t>(w) * h);
  for (const OutlinePoint& p : kDiscOutline2x) outline[p.y * w + p.x] = true;
  auto expect = [&](const Surface& sheet, const Surface& prepared, int cx, int cy, int x, int y) {
    const Rgb square =
        tiles.GetPixel(2 * (kTileWidth * style + kDiscInTileX) + x, 2 * kDiscInTileY + y);
    const bool inside = discs.GetPixel(2 * kDiscMaskX + x, y) == 0;
    const Rgb own = sheet.GetPixel(cx + x, cy + y);
    const Rgb want = !inside ? square : outline[y * w + x] ? Average(own, square) : own;
    return prepared.GetPixel(cx + x, cy + y) == want;
  };
  int wrong = 0;
  for (int d = 0; d < kDiscTypes; ++d)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) wrong += !expect(discs, s.discs, w * d, 0, x, y);
  for (int r = 0; r < kFlipRows; ++r)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) wrong += !expect(flip, s.flip, w * 5, h * r, x, y);
  EXPECT_EQ(wrong, 0);
  // Player 2's composite tile: the square with the prepared blue disc.
  EXPECT_EQ(Crop(s.tiles, 2 * kTileWidth * kPlayer2Tile + 2 * kDiscInTileX, 2 * kDiscInTileY, w, h),
            Crop(s.discs, w * kDiscBlue, 0, w, h));
}

// The 2× picture with every 2 × 2 block averaged.
Surface Halved(const Surface& twice) {
  Surface once(twice.Width() / 2, twice.Height() / 2);
  for (int y = 0; y < once.Height(); ++y)
    for (int x = 0; x < once.Width(); ++x) {
      int r = 0, g = 0, b = 0;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          const Rgb c = twice.GetPixel(2 * x + i, 2 * y + j);
          r += RedOf(c), g += GreenOf(c), b += BlueOf(c);
        }
      once.SetPixel(x, y, MakeRgb((r + 2) / 4, (g + 2) / 4, (b + 2) / 4));
    }
  return once;
}

// Mean difference per colour channel over the area.
double MeanDifference(const Surface& a, const Surface& b, int l, int t, int w, int h) {
  long total = 0;
  for (int y = t; y < t + h; ++y)
    for (int x = l; x < l + w; ++x) {
      const Rgb p = a.GetPixel(x, y);
      const Rgb q = b.GetPixel(x, y);
      total += std::abs(RedOf(p) - RedOf(q)) + std::abs(GreenOf(p) - GreenOf(q)) +
               std::abs(BlueOf(p) - BlueOf(q));
    }
  return static_cast<double>(total) / (3.0 * w * h);
}

// Drawn from the same procedures with more samples, the 2× artwork halved
// is the 1× artwork up to the rounding of the samples; a square out of
// place or a wrong sprite differs by far more.
constexpr double kSquareTolerance = 6.0;

TEST(ScaledRender, TheHalved2xPictureMatchesThe1xPictureSquareBySquare) {
  View once(1);
  View twice(2);
  for (View* v : {&once, &twice}) ASSERT_NO_FATAL_FAILURE(PlayScript(*v));
  const Surface& a = once.platform.Window();
  const Surface b = Halved(twice.platform.Window());
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      EXPECT_LT(MeanDifference(a, b, CellLeft(x), CellTop(y), kCellWidth, kCellHeight),
                kSquareTolerance)
          << "square " << x << "," << y;
  EXPECT_LT(MeanDifference(a, b, kTurnLeft, kTurnTop, kTileWidth, kTileHeight), kSquareTolerance);
  for (int i = 0; i < 2; ++i)
    EXPECT_LT(
        MeanDifference(a, b, kPanelTileLeft, kPanelTileTop + 215 * i, kTileWidth, kTileHeight),
        kSquareTolerance)
        << "panel tile " << i;
  // Frame and progress strip are solid colours, exact at both scales.
  for (const Rect& r : kBlackFrame)
    EXPECT_EQ(MeanDifference(a, b, r.l, r.t, r.r - r.l, r.b - r.t), 0.0) << r.l << "," << r.t;
  EXPECT_EQ(
      MeanDifference(a, b, kProgressStrip.l, kProgressStrip.t, kProgressStrip.r - kProgressStrip.l,
                     kProgressStrip.b - kProgressStrip.t),
      0.0);
}

// Moved to a screen of another density, the window surface changes scale;
// the next whole paint prepares the sprites for it and fills it.
TEST(ScaledRender, APaintAfterAChangeOfScalePreparesTheSpritesAgain) {
  View v(1, SyntheticSheet);
  v.painter.DrawBoard();
  const Surface tiles1 = v.painter.sprites().tiles;
  int scale = 1;
  View w(1,
         [&scale](int id) { return scale == 2 ? DoubledSyntheticSheet(id) : SyntheticSheet(id); });
  w.painter.DrawBoard();
  scale = 2;
  w.platform.Window().Rescale(2);
  w.painter.DrawBoard();
  EXPECT_EQ(w.painter.sprites().tiles.Scale(), 2);
  EXPECT_EQ(
      Crop(w.platform.Window(), 2 * CellLeft(0), 2 * CellTop(0), 2 * kCellWidth, 2 * kCellHeight),
      Crop(DoubledSyntheticSheet(kTileSheetId), 2 * kTileWidth * 3, 0, 2 * kCellWidth,
           2 * kCellHeight));
  scale = 1;
  w.platform.Window().Rescale(1);
  w.painter.DrawBoard();
  EXPECT_EQ(w.painter.sprites().tiles, tiles1);
}

}  // namespace
}  // namespace soribe::testing
