/*
 * Clicks through small prepared positions and checks how a turn goes on from there: the disc
 * placed, a pass, the computer's reply, the end of the game and the restart after it. A test first
 * calls Start, which picks the mode and leaves its question as box 0, then SetPosition, which
 * replaces the board, then clicks. Queued answers must stand ready before the click that raises
 * their boxes, because one click can run through several of them. Results are read from the game
 * state, the message boxes, the timer log and the window's pixels.
 */
#include "play/turn_driver.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

// The positions below fill in the top rows of an empty board.
const Rows kEmptyRows = {"........", "........", "........", "........",
                         "........", "........", "........", "........"};

// Takes the board by value, so the shared empty rows stay as they are. The rows replace those from
// y = 0 down, and `top` may hold at most eight.
Rows With(Rows rows, std::initializer_list<const char*> top) {
  int y = 0;
  for (const char* row : top) rows[y++] = row;
  return rows;
}

// Player 1 plays (2,0) and takes player 2's only disc.
const Rows kPlayer1WipesOut = With(kEmptyRows, {"12......"});
// Player 2 plays (2,0) and takes player 1's only disc.
const Rows kPlayer2WipesOut = With(kEmptyRows, {"21......"});
// Player 1 has no legal cell; player 2 plays (3,0) and takes both of its discs.
const Rows kPlayer1MustPass = With(kEmptyRows, {"211....."});
// Nobody can move.
const Rows kBlockedEven = With(kEmptyRows, {"1......2"});
// Two discs to one. The case that uses it gives player 2 the turn, so the winner must come from
// the count and not from the side to move.
const Rows kBlockedPlayer1Ahead = With(kEmptyRows, {"11.....2"});
// Full board, 32 discs each, or 33 to 31 for player 2.
const Rows kFullEven = {"11111111", "11111111", "11111111", "11111111",
                        "22222222", "22222222", "22222222", "22222222"};
const Rows kFullPlayer2Ahead = {"11111111", "11111111", "11111111", "11111112",
                                "22222222", "22222222", "22222222", "22222222"};
// Player 1 plays (2,0); player 2's only disc left, (7,6), then has no move,
// while player 1 can still play (7,7).
const Rows kComputerMustPass = {"12.....1", ".......1", ".......1", ".......1",
                                ".......1", ".......1", ".......2", "........"};

class TurnDriverTest : public PlayTest {};

// The points pin both edges of the grid. Cells are 59 by 49 pixels from (30, 70), so x = 88 is
// still column 0 and 89 is column 1, and the last pixel inside is (30 + 8 * 59 - 1, 70 + 8 * 49 -
// 1) = (501, 461).
TEST_F(TurnDriverTest, CellsFollowTheBoardGrid) {
  EXPECT_EQ(layout::CellAt({30, 70}), (Cell{0, 0}));
  EXPECT_EQ(layout::CellAt({88, 118}), (Cell{0, 0}));
  EXPECT_EQ(layout::CellAt({89, 119}), (Cell{1, 1}));
  EXPECT_EQ(layout::CellAt({501, 461}), (Cell{7, 7}));
  for (CPoint outside : {CPoint{29, 100}, CPoint{100, 69}, CPoint{502, 100}, CPoint{100, 462},
                         CPoint{0, 0}, CPoint{560, 140}, CPoint{250, 30}, CPoint{-5, 100}})
    EXPECT_FALSE(layout::CellAt(outside)) << outside.x << "," << outside.y;
}

// Integer division rounds toward zero, so (29 - 30) / 59 is 0: a point one pixel left of the board
// would count as column 0 unless the range is checked first. Legal cells beside the points make
// such a slip show as a placed disc.
TEST_F(TurnDriverTest, ClicksJustOffTheBoardPlaceNothing) {
  Start(true);
  // Player 1 could play (0,4), (4,0), (7,4) and (4,7), the cells next to
  // each point below.
  SetPosition({"........", "....2...", "....1...", "........", ".21..12.", "....1...", "....2...",
               "........"},
              1);
  const GameState before = game();
  for (CPoint point :
       {CPoint{29, 270}, CPoint{286, 69}, CPoint{502, 270}, CPoint{286, 462}, CPoint{560, 140}})
    view.OnLButtonDown(0, point);
  EXPECT_EQ(0, std::memcmp(game().m_nBoard, before.m_nBoard, sizeof before.m_nBoard));
  EXPECT_EQ(game().m_nTurn, 1);
  // The one box is the start's question; the clicks raised none.
  EXPECT_EQ(Boxes().size(), 1u);
  // Shows that the position was playable all along: the disc at (0,4) encloses (1,4) against
  // (2,4).
  Click(0, 4);
  EXPECT_EQ(game().m_nBoard[0][4], 1);
}

// (0,0) is empty but takes nothing, (3,3) already holds a disc. Neither may use up the turn.
TEST_F(TurnDriverTest, IllegalAndOccupiedCellsPlaceNothing) {
  Start(true);
  Click(0, 0);
  Click(3, 3);
  EXPECT_EQ(game().m_nDiscs, 4);
  EXPECT_EQ(game().m_nTurn, 1);
}

// Compares the whole timer log, so the order counts too: the click stops the hint timer before
// arming it again.
TEST_F(TurnDriverTest, ClickBeforeAnyGameOnlyArmsTheHintTimer) {
  Click(3, 2);
  EXPECT_EQ(game().m_nBoard[3][2], 0);
  EXPECT_EQ(platform.TimerLog(), (std::vector<HeadlessPlatform::TimerCall>{
                                     {false, kHintTimer, 0}, {true, kHintTimer, 500}}));
  EXPECT_TRUE(Boxes().empty());
}

// One position, one click and the complete list of boxes that the click must raise, in order.
struct EndCase {
  const char* name;
  bool twoPlayer;
  Rows rows;
  int turn;
  // Cells are x first, while `rows` is read by y first.
  Cell click;              // (-1, -1): outside the board
  std::vector<Box> boxes;  // after the start's question; yes/no boxes answered No
};

// A click outside the board still moves the game on: it lets the computer play when it has the
// turn, tells a pass, or announces a decided game. With "211....." player 1 passes, the computer
// then plays (3,0) and wins, all in one click, whereas with two players the same board stops after
// the pass.
std::vector<EndCase> EndCases() {
  const Cell outside{-1, -1};
  return {
      {"human_wipes_out",
       false,
       kPlayer1WipesOut,
       1,
       {2, 0},
       {{shown::kYouWin, MessageButtons::kYesNo}}},
      {"player_one_wipes_out",
       true,
       kPlayer1WipesOut,
       1,
       {2, 0},
       {{shown::kPlayer1Wins, MessageButtons::kYesNo}}},
      {"computer_wipes_out",
       false,
       kPlayer2WipesOut,
       2,
       outside,
       {{shown::kComputerWins, MessageButtons::kYesNo}}},
      {"player_two_wipes_out",
       true,
       kPlayer2WipesOut,
       2,
       {2, 0},
       {{shown::kPlayer2Wins, MessageButtons::kYesNo}}},
      {"human_passes_then_computer_wins",
       false,
       kPlayer1MustPass,
       1,
       outside,
       {{shown::kPleasePass, MessageButtons::kOk}, {shown::kComputerWins, MessageButtons::kYesNo}}},
      {"player_one_passes",
       true,
       kPlayer1MustPass,
       1,
       {5, 5},
       {{shown::kPleasePass, MessageButtons::kOk}}},
      {"computer_passes",
       false,
       kComputerMustPass,
       1,
       {2, 0},
       {{shown::kComputerPasses, MessageButtons::kOk}}},
      {"player_two_passes",
       true,
       kComputerMustPass,
       1,
       {2, 0},
       {{shown::kPleasePass, MessageButtons::kOk}}},
      {"blocked_even_draws_once",
       false,
       kBlockedEven,
       1,
       outside,
       {{shown::kDraw, MessageButtons::kOk}, {shown::kYouMoveFirst, MessageButtons::kYesNo}}},
      {"blocked_uneven",
       true,
       kBlockedPlayer1Ahead,
       2,
       outside,
       {{shown::kPlayer1Wins, MessageButtons::kYesNo}}},
      {"full_even_draws_twice",
       true,
       kFullEven,
       1,
       {3, 3},
       {{shown::kDraw, MessageButtons::kOk},
        {shown::kDraw, MessageButtons::kOk},
        {shown::kPlayer1MovesFirst, MessageButtons::kYesNo}}},
      {"full_uneven",
       false,
       kFullPlayer2Ahead,
       1,
       outside,
       {{shown::kComputerWins, MessageButtons::kYesNo}}},
  };
}

// GoogleTest builds a new fixture for each case, so the box count starts from nothing every time.
class EndOfGame : public PlayTest, public ::testing::WithParamInterface<EndCase> {};

// BoxesFrom(1) skips the start's question. The lists are compared whole, so a box repeated, lost
// or out of order fails the case.
TEST_P(EndOfGame, AnnouncesInOrder) {
  const EndCase& c = GetParam();
  Start(c.twoPlayer);
  SetPosition(c.rows, c.turn);
  c.click.x < 0 ? ClickOutside() : Click(c.click.x, c.click.y);
  EXPECT_EQ(BoxesFrom(1), c.boxes);
  ExpectConsistent(game());
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Positions, EndOfGame, ::testing::ValuesIn(EndCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// After a pass the turn indicator shows the player who moves now, not the
// one who passed, and nothing else on the window is left behind.
TEST_F(TurnDriverTest, AfterAPassTheIndicatorShowsThePlayerToMove) {
  struct PassCase {
    const char* name;
    bool twoPlayer;
    Rows rows;
    // Holds a cell's column and row, not pixels, though the type is the one used for window
    // points.
    CPoint click;
    int nextTurn;
  };
  const PassCase cases[] = {
      {"player_two_passes", true, kComputerMustPass, {2, 0}, 1},
      {"player_one_passes", true, kPlayer1MustPass, {5, 5}, 2},
      {"computer_passes", false, kComputerMustPass, {2, 0}, 1},
  };
  // The indicator is compared with the tile sheet itself: tile 9 + nextTurn, so tile 10 for player
  // 1 and 11 for player 2.
  const Surface& tiles = view.painter().sprites().m_dcTiles;
  for (const PassCase& c : cases) {
    Start(c.twoPlayer);
    SetPosition(c.rows, 1);
    // All cases share one window and its boxes add up, so each case counts from here.
    const std::size_t boxes = Boxes().size();
    Click(c.click.x, c.click.y);
    ASSERT_EQ(Boxes().size(), boxes + 1) << c.name;
    ASSERT_EQ(game().m_nTurn, c.nextTurn) << c.name;
    // Counting the differing pixels gives one failure for a case instead of one for each pixel.
    int differ = 0;
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x)
        differ += platform.Window().GetPixel(layout::kTurnLeft + x, layout::kTurnTop + y) !=
                  tiles.GetPixel(kTileWidth * (9 + c.nextTurn) + x, y);
    EXPECT_EQ(differ, 0) << c.name;
    EXPECT_TRUE(ShownAsRepainted()) << c.name;
    platform.QueueAnswer(StandardButton::kYes);  // the next start abandons this game
  }
}

TEST_F(TurnDriverTest, ComputerPassLeavesTheHumanToMoveAgain) {
  Start(false);
  SetPosition(kComputerMustPass, 1);
  Click(2, 0);
  EXPECT_EQ(game().m_nTurn, 1);
  // The computer had no cell to choose from, so no wait cursor came up.
  EXPECT_EQ(platform.WaitCursorBegins(), 0);
  Click(7, 7);
  // (7,7) encloses player 2's last disc at (7,6) against (7,5), which ends the game.
  EXPECT_EQ(game().m_nBoard[7][6], 1);
  EXPECT_EQ(BoxesFrom(1).back(), (Box{shown::kYouWin, MessageButtons::kYesNo}));
}

// The first click wins and the two after it only ask again, which makes three equal boxes.
// Answering No leaves the phase at playing and the final board untouched.
TEST_F(TurnDriverTest, DecidedGameAnsweredNoRepeatsTheAnnouncementOnEveryClick) {
  Start(false);
  SetPosition(kPlayer1WipesOut, 1);
  Click(2, 0);
  const GameState after = game();
  Click(5, 5);
  ClickOutside();
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>(3, Box{shown::kYouWin, MessageButtons::kYesNo})));
  EXPECT_EQ(game().m_nPhase, kPhasePlaying);
  EXPECT_EQ(0, std::memcmp(game().m_nBoard, after.m_nBoard, sizeof after.m_nBoard));
}

TEST_F(TurnDriverTest, StartAfterADecidedGameAsksBeforeStartingOver) {
  Start(false);
  SetPosition(kPlayer1WipesOut, 1);
  Click(2, 0);
  // The first answer is for starting over, the second for who begins. BoxesFrom(2) below skips the
  // start's question and the win already announced.
  platform.QueueAnswer(StandardButton::kYes);
  platform.QueueAnswer(StandardButton::kYes);
  view.OnOnePlayerStart();
  EXPECT_EQ(BoxesFrom(2), (std::vector<Box>{{shown::kStartOver, MessageButtons::kYesNo},
                                            {shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(game().m_nDiscs, 4);
}

// A single click wins, restarts and lets the computer open, so both answers are queued before it.
// The new board has 4 + 1 = 5 discs.
TEST_F(TurnDriverTest, WinAnsweredYesRestartsAndTheComputerMayOpen) {
  Start(false);
  SetPosition(kPlayer1WipesOut, 1);
  platform.QueueAnswer(StandardButton::kYes);  // new game
  platform.QueueAnswer(StandardButton::kNo);   // the computer begins
  Click(2, 0);
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>{{shown::kYouWin, MessageButtons::kYesNo},
                                            {shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(game().m_nPhase, kPhasePlaying);
  EXPECT_EQ(game().m_nDiscs, 5);
  // Code 32 is row 3, column 2, hence [2][3]. The cell depends on the generator's state when the
  // computer opens.
  EXPECT_EQ(game().m_nBoard[2][3], 2);  // the fresh generator's opening, code 32
  EXPECT_EQ(game().m_nTurn, 1);
  ExpectConsistent(game());
  // Inner click and outer click each stop and re-arm the timer; the
  // restart re-arms it once more.
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
  EXPECT_EQ(platform.TimerLog().back(), (HeadlessPlatform::TimerCall{true, kHintTimer, 500}));
}

// The draw box has only an OK button, so the one queued Yes goes to the question of who begins,
// and player 1 has the turn on a new board of four discs.
TEST_F(TurnDriverTest, BlockedDrawRestartsWithoutAQuestion) {
  Start(true);
  SetPosition(kBlockedEven, 1);
  platform.QueueAnswer(StandardButton::kYes);
  ClickOutside();
  EXPECT_EQ(game().m_nDiscs, 4);
  EXPECT_EQ(game().m_nTurn, 1);
  EXPECT_EQ(game().m_nPhase, kPhasePlaying);
}

}  // namespace
}  // namespace soribe::testing
