/*
 * Checks the blinking hint markers: which cells get them, where they are painted, and what clicks
 * and settings do to them and their timer. The tests fire the hint timer by hand; one tick draws
 * the markers and the next puts the plain tiles back. Window pixels are compared with the sprite
 * sheets, separately from the presenter's own flag, because the flag can be on with no marker
 * visible. The derived fixtures differ in the settings they start from.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

#include "res/sprite_sheets.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

class HintsTest : public PlayTest {
 protected:
  using PlayTest::PlayTest;

  // The window shows `source` at (sx, sy) over the w × h block at (x, y).
  bool WindowShows(const Surface& source, int sx, int sy, int x, int y, int w, int h) {
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx)
        if (platform.Window().GetPixel(x + dx, y + dy) != source.GetPixel(sx + dx, sy + dy))
          return false;
    return true;
  }
  // The marker of the player to move's disc type, or of `type`.
  bool MarkerAt(Cell cell, int type = -1) {
    const Sprites& sprites = view.presenter().painter().sprites();
    // Entries 1 and 2 of styles are the players' disc types, so the default follows the side to
    // move at the time of the call, which may have changed since the markers were drawn.
    if (type < 0) type = view.settings().styles[position().SideToMove()];
    // Markers lie side by side in the sheet, kHintWidth apart, but only the kHintCopyWidth columns
    // that reach the window are compared.
    return WindowShows(sprites.hint, kHintWidth * type, 0, layout::HintLeft(cell.x),
                       layout::HintTop(cell.y), layout::kHintCopyWidth, kHintHeight);
  }
  bool PlainTileAt(Cell cell) {
    const Sprites& sprites = view.presenter().painter().sprites();
    // Entry 0 of styles is the board style, which selects the tile in the sheet.
    return WindowShows(sprites.tiles, layout::kCellWidth * view.settings().styles[0], 0,
                       layout::CellLeft(cell.x), layout::CellTop(cell.y), layout::kCellWidth,
                       layout::kCellHeight);
  }
  int MarkersShown(int type = -1) {
    int shown = 0;
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y)
        shown += position().At(x, y) == kEmpty && MarkerAt({x, y}, type);
    return shown;
  }
};

TEST_F(HintsTest, TicksDrawAndEraseTheMarkersOfThePlayerToMove) {
  Start(false);
  ASSERT_EQ(view.presenter().HintsOnBoard(), false);
  platform.FireTimer(kHintTimer);
  EXPECT_EQ(view.presenter().HintsOnBoard(), true);
  for (Cell cell : position().LegalCells()) EXPECT_TRUE(MarkerAt(cell));
  // The loop above finds a marker on each legal cell; the count over the board shows that no other
  // empty cell has one.
  EXPECT_EQ(MarkersShown(), 4);
  platform.FireTimer(kHintTimer);
  EXPECT_EQ(view.presenter().HintsOnBoard(), false);
  for (Cell cell : position().LegalCells()) EXPECT_TRUE(PlainTileAt(cell));
}

// A marker stands at (14, 12) in its 59 × 49 cell of the grid from
// (30, 70): at (44 + 59x, 82 + 49y), 31 pixels wide and, from the 24 rows
// of the hint sheet, 24 tall.
TEST_F(HintsTest, MarkersStandAt44Plus59XAnd82Plus49Y) {
  Start(false);
  std::set<std::array<int, 4>> changed;
  // Attached after the start, so that only the tick's own painting is collected. The set ignores
  // the drawing order, while a change anywhere else would add a rectangle that is not expected.
  platform.Window().SetChangeListener([&](int x, int y, int w, int h) {
    changed.insert({x, y, w, h});
  });
  platform.FireTimer(kHintTimer);
  std::set<std::array<int, 4>> expected;
  for (Cell cell : position().LegalCells())
    expected.insert({44 + 59 * cell.x, 82 + 49 * cell.y, 31, 24});
  EXPECT_EQ(changed, expected);
  // Works out one place by number: cell (3, 2) is at (44 + 177, 82 + 98) = (221, 180). Which of
  // the two cells is legal depends on how the four starting discs lie.
  EXPECT_TRUE(changed.contains({44 + 59 * 3, 82 + 49 * 2, 31, 24}) ||
              changed.contains({44 + 59 * 4, 82 + 49 * 2, 31, 24}));
  // The listener refers to a local set, so it is detached before that set goes away.
  platform.Window().SetChangeListener(nullptr);
}

class HintColours : public HintsTest {
 protected:
  // Player 2's discs of type 0, player 1's of type 3.
  HintColours() : HintsTest({1, 0, 0, 1, 3, 0, 2, 1, 1}) {}
};

TEST_F(HintColours, MarkerColourFollowsTheDiscTypeOfThePlayerToMove) {
  StartAnswering(true, StandardButton::kNo);  // player 2 begins
  platform.FireTimer(kHintTimer);
  // The opening position has four legal cells for player 2 as well.
  EXPECT_EQ(MarkersShown(0), 4);
  EXPECT_EQ(MarkersShown(3), 0);  // not player 1's colour
}

TEST_F(HintsTest, ClickErasesTheMarkersBeforeTheMoveAndRearmsTheTimer) {
  Start(false);
  platform.FireTimer(kHintTimer);
  const std::vector<Cell> hinted = position().LegalCells();
  Click(hinted[0].x, hinted[0].y);
  EXPECT_EQ(view.presenter().HintsOnBoard(), false);
  // Looks at all empty cells, not just the clicked one: the markers on the cells not chosen must
  // go too.
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (position().At(x, y) == kEmpty) {
        EXPECT_TRUE(PlainTileAt({x, y})) << x << "," << y;
      }
  // Stopped at the start of the click, armed again at its end.
  std::vector<HeadlessPlatform::TimerCall> log;
  // The log holds the calls for all timers in order, so those of other timers are dropped before
  // the last two are compared.
  for (const auto& call : platform.TimerLog())
    if (call.name == kHintTimer) log.push_back(call);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], (HeadlessPlatform::TimerCall{false, kHintTimer, 0}));
  EXPECT_EQ(log.back(), (HeadlessPlatform::TimerCall{true, kHintTimer, 500}));
}

// Between two ticks no markers show: the click has nothing to erase, so it
// draws nothing before the move and leaves the blink phase alone.
TEST_F(HintsTest, ClickWithoutMarkersShowingDrawsNoneOfThem) {
  Start(false);
  platform.FireTimer(kHintTimer);
  // The second tick erases what the first drew, so the click comes in the phase without markers.
  platform.FireTimer(kHintTimer);
  ASSERT_EQ(view.presenter().HintsOnBoard(), false);
  const Cell cell = position().LegalCells()[0];
  Click(cell.x, cell.y);
  EXPECT_EQ(view.presenter().HintsOnBoard(), false);
  EXPECT_EQ(MarkersShown(), 0);
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (position().At(x, y) == kEmpty) {
        EXPECT_TRUE(PlainTileAt({x, y})) << x << "," << y;
      }
}

TEST_F(HintsTest, NoLegalCellStillFlipsThePhase) {
  platform.FireTimer(kHintTimer);  // no game yet
  // The flag records the blink phase, not whether a marker was drawn, so it turns on even with an
  // empty board.
  EXPECT_EQ(view.presenter().HintsOnBoard(), true);
  EXPECT_EQ(MarkersShown(), 0);
}

// The last two settings are the hint flags of players 1 and 2, here 0 and 1.
class PlayerTwoHints : public HintsTest {
 protected:
  // Hints for player 2 only.
  PlayerTwoHints() : HintsTest({1, 0, 0, 1, 3, 2, 2, 0, 1}) {}
};

TEST_F(PlayerTwoHints, TwoPlayerMarkersFollowEachPlayersFlag) {
  Start(true);
  platform.FireTimer(kHintTimer);
  EXPECT_EQ(MarkersShown(), 0);
  // The first tick turned the phase on without drawing, as player 1 is to move with the flag off.
  // This one turns it off again, so that the tick after SetPosition is a drawing one.
  platform.FireTimer(kHintTimer);
  SetPosition({"........", "........", "........", "...12...", "...21...", "........", "........",
               "........"},
              kPlayer2);
  platform.FireTimer(kHintTimer);
  // Player 2 can take the disc at (3, 3) from (2, 3) or (3, 2), and the one at (4, 4) from (5, 4)
  // or (4, 5).
  EXPECT_EQ(MarkersShown(), 4);
}

class NoPlayerOneHints : public HintsTest {
 protected:
  // The same settings as PlayerTwoHints, with player 1's flag off; here they meet a one-player
  // game, where that flag has no effect.
  NoPlayerOneHints() : HintsTest({1, 0, 0, 1, 3, 2, 2, 0, 1}) {}
};

TEST_F(NoPlayerOneHints, OnePlayerModeIgnoresThePlayerFlags) {
  Start(false);
  platform.FireTimer(kHintTimer);
  EXPECT_EQ(MarkersShown(), 4);
}

class HintsOff : public HintsTest {
 protected:
  // The fourth setting, 0, turns hints off as a whole, although both player flags are 1.
  HintsOff() : HintsTest({1, 0, 0, 0, 3, 2, 2, 1, 1}) {}
};

TEST_F(HintsOff, LeaveTheTimerAloneOnClicks) {
  Start(false);
  Click(position().LegalCells()[0]);
  EXPECT_FALSE(platform.TimerArmed(kHintTimer));
  // The log reaches back before the click, so a start at the beginning of the game would be caught
  // as well. Stopping the timer is allowed.
  for (const auto& call : platform.TimerLog()) {
    if (call.name == kHintTimer) {
      EXPECT_FALSE(call.started);
    }
  }
}

TEST_F(HintsTest, OtherTimersDrawNothing) {
  Start(false);
  // The hint phase is still off here, so a view that took either timer for the hint timer would
  // draw markers.
  platform.FireTimer(kThinkTimer);
  platform.FireTimer(kRippleTimer);
  EXPECT_EQ(view.presenter().HintsOnBoard(), false);
  EXPECT_EQ(MarkersShown(), 0);
}

}  // namespace
}  // namespace soribe::testing
