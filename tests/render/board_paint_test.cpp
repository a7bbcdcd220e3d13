// The whole-view paint and the side panel: where every element lands, and
// that nothing of an earlier picture survives a repaint.
#include <gtest/gtest.h>

#include <algorithm>

#include "render/layout.h"
#include "tests/support/render_fixture.h"

namespace soribe::testing {
namespace {

using namespace layout;

// Magenta laid under a paint, so that a pixel the painter skips stands out from the colours the
// tests expect.
constexpr Rgb kSentinel = MakeRgb(255, 0, 255);

class BoardPaint : public RenderTest {
 protected:
  // The two players get different disc types, so a tile drawn for the wrong owner cannot pass for
  // the right one.
  BoardPaint() {
    position = Position::Start();
    settings.styles[0] = 6;
    settings.styles[1] = kDiscYellow;
    settings.styles[2] = kDiscGreen;
  }

  bool AllPixels(const Surface& s, Rgb c) {
    return std::all_of(s.Pixels().begin(), s.Pixels().end(), [c](Rgb p) { return p == c; });
  }
  Surface TileAt(int x, int y) { return WindowArea(x, y, kTileWidth, kTileHeight); }
  // Reads the painter's own prepared tiles, so an expected picture follows the styles in force
  // when the sprites were prepared.
  Surface SpriteTile(int n) { return Tile(painter.sprites().tiles, n); }
};

TEST_F(BoardPaint, BeforeAGameTheViewIsBlackAndTheSpritesAreReady) {
  platform.Window().FillRect(0, 0, kClientWidth, kClientHeight, kSentinel);
  phase = GamePhase::kNone;
  painter.OnPaint();
  EXPECT_TRUE(AllPixels(platform.Window(), kBlack));
  EXPECT_EQ(painter.sprites().ready, 1);
  EXPECT_FALSE(painter.sprites().flip.Empty());
}

// Painted over two different backgrounds, the view comes out the same: a
// pixel left unpainted would keep its background.
TEST_F(BoardPaint, DuringAGameEveryPixelIsPainted) {
  phase = GamePhase::kPlaying;
  for (bool progress : {false, true}) {
    settings.showProgress = progress;
    platform.Window().FillRect(0, 0, kClientWidth, kClientHeight, kSentinel);
    painter.DrawBoard();
    const Surface overSentinel = platform.Window();
    platform.Window().FillRect(0, 0, kClientWidth, kClientHeight, kWhite);
    painter.DrawBoard();
    EXPECT_EQ(platform.Window(), overSentinel) << "progress " << progress;
    EXPECT_EQ(platform.Window().Width(), kClientWidth);
    EXPECT_EQ(platform.Window().Height(), kClientHeight);
  }
}

TEST_F(BoardPaint, CellsShowTheTileOfTheirOwner) {
  // Each string is a row y and each character a column x: the lone 2 in the second string is cell
  // (2, 1).
  SetBoard({"........", "..2.....", "........", "...12...", "...21...", "........", "......1.",
            "........"});
  StartPainted();
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y) {
      const int owner = position.At(x, y);
      // An empty cell shows the tile numbered by the board style, here 6.
      const int tile = owner == 0 ? 6 : owner == 1 ? kPlayer1Tile : kPlayer2Tile;
      ASSERT_EQ(TileAt(CellLeft(x), CellTop(y)), SpriteTile(tile)) << x << "," << y;
    }
  // The grid is spelled out in plain numbers, apart from CellLeft and CellTop: cell (2, 1) starts
  // at (148, 119).
  EXPECT_EQ(TileAt(30 + 59 * 2, 70 + 49 * 1), SpriteTile(kPlayer2Tile));
  EXPECT_EQ(TileAt(30, 70), Tile(SyntheticSheet(kTileSheetId), 6));
}

TEST_F(BoardPaint, ADamagedBoardStyleIsDrawnAsTheNearestStyle) {
  // Style 12 lies past the last board style, so the tile of style 9 is expected in its place.
  settings.styles[0] = 12;
  StartPainted();
  EXPECT_EQ(TileAt(CellLeft(0), CellTop(0)), Tile(SyntheticSheet(kTileSheetId), 9));
}

TEST_F(BoardPaint, TurnIndicatorShowsThePlayerToMove) {
  for (int turn : {1, 2}) {
    position.SetSideToMove(turn);
    StartPainted();
    // Turn 1 gives kPlayer1Tile and turn 2 the tile after it, so the two player tiles must be
    // neighbours in the sheet.
    EXPECT_EQ(TileAt(kTurnLeft, kTurnTop), SpriteTile(kPlayer1Tile - 1 + turn)) << turn;
  }
}

TEST_F(BoardPaint, ProgressStripFollowsTheSetting) {
  for (bool progress : {false, true}) {
    settings.showProgress = progress;
    StartPainted();
    // A whole paint colours 13 rows, 57 to 69, one more than DrawProgressStrip covers by itself.
    // Columns 204 and 320 just outside stay black either way.
    EXPECT_TRUE(AllPixels(WindowArea(205, 57, 115, 13), progress ? kStripColor : kBlack));
    EXPECT_EQ(platform.Window().GetPixel(204, 60), kBlack);
    EXPECT_EQ(platform.Window().GetPixel(320, 60), kBlack);
  }
}

TEST_F(BoardPaint, SidePanelSlotsAre215PixelsApart) {
  position.SetCount(kPlayer1, 12);
  position.SetCount(kPlayer2, 7);
  StartPainted();
  EXPECT_EQ(TileAt(526, 76), SpriteTile(kPlayer1Tile));
  EXPECT_EQ(TileAt(526, 291), SpriteTile(kPlayer2Tile));

  // Bold digits on lines as tall as the 32 × 20 box.
  HeadlessPlatform reference;
  for (auto [text, y] : {std::pair{"12", 130}, {"7", 345}}) {
    // The box is blackened first because a single digit such as 7 leaves part of its 32 columns
    // without text.
    reference.Window().FillRect(558, y, 590, y + 20, kBlack);
    reference.DrawText(reference.Window(), 558, y, text, {20, true}, kWhite, kBlack);
    EXPECT_EQ(WindowArea(558, y, 32, 20), Crop(reference.Window(), 558, y, 32, 20)) << text;
  }
  // The digits stand 14 pixels tall within the box.
  int top = 477, bottom = -1;
  // The scan reaches beyond the box on all sides to catch white pixels outside it. If no white is
  // found, top stays 477 and bottom -1, and the height check fails.
  for (int y = 125; y < 160; ++y)
    for (int x = 550; x < 600; ++x)
      if (platform.Window().GetPixel(x, y) == kWhite) {
        EXPECT_TRUE(x >= 558 && x < 590 && y >= 130 && y < 150) << x << "," << y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(bottom - top + 1, 14);
}

TEST_F(BoardPaint, ACountFallingFrom10To9LeavesNoStrayDigit) {
  position.SetCount(kPlayer2, 10);
  StartPainted();
  position.SetCount(kPlayer2, 9);
  // Only the scores are redrawn over the old 10, with no whole paint to wipe its second digit.
  painter.DrawScores();
  const Surface afterFall = WindowArea(558, 345, 32, 20);
  platform.Window().FillRect(0, 0, kClientWidth, kClientHeight, kBlack);
  painter.DrawScores();
  EXPECT_EQ(afterFall, WindowArea(558, 345, 32, 20));
  // Two blank boxes would also compare equal above, so this makes sure a digit is there.
  EXPECT_NE(afterFall, Crop(Surface(32, 20), 0, 0, 32, 20)) << "the 9 is drawn";
}

}  // namespace
}  // namespace soribe::testing
