#include <gtest/gtest.h>

#include <array>
#include <set>

#include "res/sprite_sheets.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

class HintsTest : public PlayTest {
 protected:
  // The window shows `source` at (sx, sy) over the w × h block at (x, y).
  bool WindowShows(const Surface& source, int sx, int sy, int x, int y, int w, int h) {
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx)
        if (platform.Window().GetPixel(x + dx, y + dy) != source.GetPixel(sx + dx, sy + dy))
          return false;
    return true;
  }
  bool MarkerAt(Cell cell) {
    const Sprites& sprites = view.painter().sprites();
    const int type = view.settings().m_nStyle[game().m_nTurn];
    return WindowShows(sprites.m_dcHint, kHintWidth * type, 0, layout::HintLeft(cell.x),
                       layout::HintTop(cell.y), layout::kHintCopyWidth, kHintHeight);
  }
  bool PlainTileAt(Cell cell) {
    const Sprites& sprites = view.painter().sprites();
    return WindowShows(sprites.m_dcTiles, layout::kCellWidth * view.settings().m_nStyle[0], 0,
                       layout::CellLeft(cell.x), layout::CellTop(cell.y), layout::kCellWidth,
                       layout::kCellHeight);
  }
  int MarkersShown() {
    int shown = 0;
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y) shown += game().m_nBoard[x][y] == 0 && MarkerAt({x, y});
    return shown;
  }
};

TEST_F(HintsTest, TicksDrawAndEraseTheMarkersOfThePlayerToMove) {
  Start(false);
  ASSERT_EQ(view.m_bMarkersOff, 1);
  view.OnTimer(kHintTimer);
  EXPECT_EQ(view.m_bMarkersOff, 0);
  for (Cell cell : LegalCells(game())) EXPECT_TRUE(MarkerAt(cell));
  EXPECT_EQ(MarkersShown(), 4);
  view.OnTimer(kHintTimer);
  EXPECT_EQ(view.m_bMarkersOff, 1);
  for (Cell cell : LegalCells(game())) EXPECT_TRUE(PlainTileAt(cell));
}

// A marker stands at (14, 12) in its 59 × 49 cell of the grid from
// (30, 70): at (44 + 59x, 82 + 49y), 31 pixels wide and, from the 24 rows
// of the hint sheet, 24 tall.
TEST_F(HintsTest, MarkersStandAt44Plus59XAnd82Plus49Y) {
  Start(false);
  std::set<std::array<int, 4>> changed;
  platform.Window().SetChangeListener([&](int x, int y, int w, int h) {
    changed.insert({x, y, w, h});
  });
  view.OnTimer(kHintTimer);
  std::set<std::array<int, 4>> expected;
  for (Cell cell : LegalCells(game()))
    expected.insert({44 + 59 * cell.x, 82 + 49 * cell.y, 31, 24});
  EXPECT_EQ(changed, expected);
  EXPECT_TRUE(changed.contains({44 + 59 * 3, 82 + 49 * 2, 31, 24}) ||
              changed.contains({44 + 59 * 4, 82 + 49 * 2, 31, 24}));
  platform.Window().SetChangeListener(nullptr);
}

TEST_F(HintsTest, MarkerColourFollowsTheDiscTypeOfThePlayerToMove) {
  Start(true);
  view.settings().m_nStyle[2] = 0;
  view.OnTimer(kHintTimer);
  view.OnTimer(kHintTimer);
  game().m_nTurn = 2;
  view.OnTimer(kHintTimer);
  EXPECT_EQ(MarkersShown(), 4);
  view.settings().m_nStyle[2] = view.settings().m_nStyle[1];
  EXPECT_EQ(MarkersShown(), 0);  // not player 1's colour
}

TEST_F(HintsTest, ClickErasesTheMarkersBeforeTheMoveAndRearmsTheTimer) {
  Start(false);
  view.OnTimer(kHintTimer);
  const std::vector<Cell> hinted = LegalCells(game());
  Click(hinted[0].x, hinted[0].y);
  EXPECT_EQ(view.m_bMarkersOff, 1);
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (game().m_nBoard[x][y] == 0) {
        EXPECT_TRUE(PlainTileAt({x, y})) << x << "," << y;
      }
  // Stopped at the start of the click, armed again at its end.
  const auto& log = platform.TimerLog();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], (HeadlessPlatform::TimerCall{false, kHintTimer, 0}));
  EXPECT_EQ(log.back(), (HeadlessPlatform::TimerCall{true, kHintTimer, 500}));
}

// Between two ticks no markers show: the click has nothing to erase, so it
// draws nothing before the move and leaves the blink phase alone.
TEST_F(HintsTest, ClickWithoutMarkersShowingDrawsNoneOfThem) {
  Start(false);
  view.OnTimer(kHintTimer);
  view.OnTimer(kHintTimer);
  ASSERT_EQ(view.m_bMarkersOff, 1);
  const Cell cell = LegalCells(game())[0];
  Click(cell.x, cell.y);
  EXPECT_EQ(view.m_bMarkersOff, 1);
  EXPECT_EQ(MarkersShown(), 0);
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (game().m_nBoard[x][y] == 0) {
        EXPECT_TRUE(PlainTileAt({x, y})) << x << "," << y;
      }
}

TEST_F(HintsTest, NoLegalCellStillFlipsThePhase) {
  view.OnTimer(kHintTimer);  // no game yet
  EXPECT_EQ(view.m_bMarkersOff, 0);
  EXPECT_EQ(MarkersShown(), 0);
}

TEST_F(HintsTest, TwoPlayerMarkersFollowEachPlayersFlag) {
  view.settings().m_bPlayerHint[0] = 0;
  view.settings().m_bPlayerHint[1] = 1;
  Start(true);
  view.OnTimer(kHintTimer);
  EXPECT_EQ(MarkersShown(), 0);
  view.OnTimer(kHintTimer);
  game().m_nTurn = 2;
  view.OnTimer(kHintTimer);
  EXPECT_EQ(MarkersShown(), 4);
}

TEST_F(HintsTest, OnePlayerModeIgnoresThePlayerFlags) {
  view.settings().m_bPlayerHint[0] = 0;
  Start(false);
  view.OnTimer(kHintTimer);
  EXPECT_EQ(MarkersShown(), 4);
}

TEST_F(HintsTest, HintsOffLeaveTheTimerAloneOnClicks) {
  view.settings().m_bHints = 0;
  Start(false);
  Click(LegalCells(game())[0].x, LegalCells(game())[0].y);
  EXPECT_FALSE(platform.TimerArmed(kHintTimer));
  for (const auto& call : platform.TimerLog()) EXPECT_FALSE(call.set);
}

TEST_F(HintsTest, OtherTimersDrawNothing) {
  Start(false);
  view.OnTimer(2);
  EXPECT_EQ(view.m_bMarkersOff, 1);
  EXPECT_EQ(MarkersShown(), 0);
}

}  // namespace
}  // namespace soribe::testing
