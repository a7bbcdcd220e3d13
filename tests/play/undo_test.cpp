// Moves taken back and played again: one move at a time between two
// players; against the computer the player's move with the computer's
// replies, back to the player's turn, and with the search depth of then.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/outcome.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

// Level 1, progress off, animation on, hints on.
constexpr SettingValues kAnimated = {1, 0, 1, 1, 3, 2, 2, 1, 1};

// What the players see at a turn: the board with its counts and whose turn
// it is, and how deep the computer would search.
struct Turn {
  Position position;
  int depth;
  friend bool operator==(const Turn&, const Turn&) = default;
};

class UndoTest : public PlayTest {
 protected:
  UndoTest() : PlayTest(kAnimated) {}

  Turn Now() const { return {position(), view.flow().depth()}; }
  // Plays a legal cell of the side to move, the first or the last one by
  // turns, and everything it sets in motion.
  void PlayALegalCell() {
    const std::vector<Cell> legal = position().LegalCells();
    Click(++moves % 2 ? legal.front() : legal.back());
  }
  // Plays from the start of a game until `discs` discs lie on the board;
  // returns the turns a human had, the last one the turn now.
  std::vector<Turn> PlayUntil(int discs) {
    std::vector<Turn> turns{Now()};
    while (position().Discs() < discs && !::testing::Test::HasFailure()) {
      PlayALegalCell();
      EXPECT_FALSE(Judge(position()).Over()) << position().Discs() << " discs";
      turns.push_back(Now());
    }
    return turns;
  }
  void Undo() {
    view.Undo();
    platform.RunUntilSettled();
  }
  void Redo() {
    view.Redo();
    platform.RunUntilSettled();
  }
  bool RippleStarted(std::size_t fromLogEntry) const {
    const auto& log = platform.TimerLog();
    return std::any_of(
        log.begin() + static_cast<std::ptrdiff_t>(fromLogEntry), log.end(),
        [](const HeadlessPlatform::TimerCall& c) { return c.started && c.name == kRippleTimer; });
  }

  int moves = 0;
};

// Against the computer at level 1 the depth grows by one for each of its
// replies from 48 discs on: each turn taken back brings its depth back.
TEST_F(UndoTest, EachUndoGivesBackThePreviousTurnAndRedoTheNextInBothModes) {
  for (const bool twoPlayer : {true, false}) {
    SCOPED_TRACE(twoPlayer ? "two players" : "one player");
    Start(twoPlayer);
    const std::vector<Turn> turns = PlayUntil(54);
    if (!twoPlayer) {
      ASSERT_GT(turns.back().depth, 1);
    }
    const std::size_t boxes = Boxes().size();
    const std::size_t timerLog = platform.TimerLog().size();
    for (std::size_t k = turns.size() - 1; k-- > 0;) {
      Undo();
      ASSERT_EQ(Now(), turns[k]) << "undo to turn " << k;
      EXPECT_TRUE(ShownAsRepainted()) << k;
      EXPECT_TRUE(platform.TimerArmed(kHintTimer)) << k;
    }
    Undo();  // nothing is left to take back
    EXPECT_EQ(Now(), turns.front());
    for (std::size_t k = 1; k < turns.size(); ++k) {
      Redo();
      ASSERT_EQ(Now(), turns[k]) << "redo to turn " << k;
      EXPECT_TRUE(ShownAsRepainted()) << k;
    }
    Redo();  // nothing is left to play again
    EXPECT_EQ(Now(), turns.back());
    EXPECT_FALSE(RippleStarted(timerLog));
    EXPECT_EQ(Boxes().size(), boxes);  // no pass, no question
    ExpectConsistent(position());
  }
}

TEST_F(UndoTest, ANewMoveEndsWhatRedoCouldPlay) {
  Start(true);
  const std::vector<Turn> turns = PlayUntil(8);
  Undo();
  Undo();
  ASSERT_EQ(Now(), turns[turns.size() - 3]);
  const std::vector<Cell> legal = position().LegalCells();
  ASSERT_GT(legal.size(), 1u);
  Click(legal.back());  // another move than the one taken back
  const Turn after = Now();
  Redo();
  EXPECT_EQ(Now(), after);
  Undo();
  EXPECT_EQ(Now(), turns[turns.size() - 3]);
}

// The computer opened: there is no move of the player's to take back
// until the player has moved, and then the opening stays.
TEST_F(UndoTest, TheComputersOpeningIsNotTakenBack) {
  StartAnswering(false, StandardButton::kNo);
  const Turn opened = Now();
  ASSERT_EQ(opened.position.Discs(), 5);
  Undo();
  EXPECT_EQ(Now(), opened);
  PlayALegalCell();
  ASSERT_EQ(position().Discs(), 7);
  Undo();
  EXPECT_EQ(Now(), opened);
  Undo();
  EXPECT_EQ(Now(), opened);
}

TEST_F(UndoTest, NothingHappensWithoutAGameAtItsStartOrWhileTheFlowIsBusy) {
  Undo();
  Redo();
  EXPECT_EQ(view.flow().phase(), GamePhase::kNone);

  Start(false);
  const Turn start = Now();
  Undo();
  EXPECT_EQ(Now(), start);

  // The player's move is being drawn, then the computer thinks and its
  // move is drawn: neither key acts on a board the player has not seen.
  const Cell move = position().LegalCells().front();
  view.Click(CellCentre(move.x, move.y));
  ASSERT_TRUE(view.flow().Busy());
  while (view.flow().Busy()) {
    const Turn during = Now();
    view.Undo();
    view.Redo();
    EXPECT_EQ(Now(), during);
    platform.RunFor(1);
  }
  EXPECT_EQ(position().Discs(), 6);
  EXPECT_EQ(position().SideToMove(), kPlayer1);
  Undo();
  EXPECT_EQ(Now(), start);
}

}  // namespace
}  // namespace soribe::testing
