/*
 * Pins down the rules of play and the scores the computer goes by, on small boards drawn as text.
 * FromRows turns eight rows and a player to move into a Position; the tests then ask it for scores
 * and legal cells, or play a move and compare the flips, counts and next player. Some tests set
 * the counts by hand, to reach a late stage or a missing player without drawing a matching board.
 * Each test builds its own positions, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game/position.h"
#include "tests/support/board_rows.h"

namespace soribe {
namespace {

using testing::FromRows;
using testing::Rows;

// Lists x, y and score wherever the score is not 0, negative ones included. The x loop is the
// outer one, so expected lists must be sorted by x and then y.
std::vector<std::tuple<int, int, int>> ScoredCells(const Position& p) {
  std::vector<std::tuple<int, int, int>> cells;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (int s = p.Score({x, y})) cells.emplace_back(x, y, s);
  return cells;
}

TEST(Start, FourCentreDiscsAndTheFirstPlayerToMove) {
  for (int first : {kPlayer1, kPlayer2}) {
    // The board is the same whoever begins; first only decides the side to move.
    const Position p = Position::Start(first);
    const Position expected = FromRows({"........", "........", "........", "...12...", "...21...",
                                        "........", "........", "........"},
                                       first);
    EXPECT_EQ(p, expected);
    EXPECT_EQ(p.Count(kPlayer1), 2);
    EXPECT_EQ(p.Count(kPlayer2), 2);
    EXPECT_EQ(p.Discs(), 4);
    EXPECT_EQ(p.SideToMove(), first);
  }
}

// The counts are set without placing any discs, which shows that Pass goes by the counts and does
// not look for legal moves. Once player 2 has 0, the turn comes straight back to player 1.
TEST(Pass, AlternatesAndSkipsAPlayerWithoutDiscs) {
  Position p;
  p.SetCount(kPlayer1, 3);
  p.SetCount(kPlayer2, 5);
  p.SetSideToMove(kPlayer1);
  p.Pass();
  EXPECT_EQ(p.SideToMove(), kPlayer2);
  p.Pass();
  EXPECT_EQ(p.SideToMove(), kPlayer1);
  p.SetCount(kPlayer2, 0);
  p.Pass();
  EXPECT_EQ(p.SideToMove(), kPlayer1);
}

// With both counts at 0 there is no player to hand the turn to, so looking for the next one with
// discs must still come to an end.
TEST(Pass, StaysWhenNobodyHasDiscs) {
  Position p;
  p.SetSideToMove(kPlayer2);
  p.Pass();
  EXPECT_EQ(p.SideToMove(), kPlayer2);
}

TEST(Score, StartPositionCellsAndScores) {
  EXPECT_EQ(ScoredCells(Position::Start(2)),
            (std::vector<std::tuple<int, int, int>>{{2, 3, 3}, {3, 2, 3}, {4, 5, 3}, {5, 4, 3}}));
  EXPECT_EQ(ScoredCells(Position::Start(1)),
            (std::vector<std::tuple<int, int, int>>{{2, 4, 3}, {3, 5, 3}, {4, 2, 3}, {5, 3, 3}}));
}

TEST(Play, IllegalCellsChangeNothing) {
  // A line of opponent discs running into the edge brackets nothing; (7, 7)
  // is taken.
  const Position before = FromRows({".2222222", "2.......", "2.......", "2.......", "2.......",
                                    "2.......", "2.......", "2......1"},
                                   1);
  for (Cell c : {Cell{0, 0}, Cell{1, 1}, Cell{4, 4}, Cell{1, 0}, Cell{7, 7}}) {
    // A fresh copy for each cell, so that one wrongly accepted move cannot spoil the checks that
    // follow.
    Position p = before;
    EXPECT_EQ(p.Score(c), 0) << c.x << "," << c.y;
    EXPECT_FALSE(p.IsLegal(c));
    const MoveResult result = p.Play(c);
    EXPECT_FALSE(result.Placed());
    EXPECT_TRUE(result.flips.empty());
    EXPECT_EQ(p, before) << c.x << "," << c.y;
  }
}

// Whether a move placed a disc is read from its flips: the score is the
// computer's business and says nothing about legality.
TEST(MoveResult, PlacedWhenDiscsTurnedWhateverTheScore) {
  // A flip holds the cell, its place in its line counted from 0 at the placed disc, and the player
  // who owned the disc before.
  const std::vector<Flip> oneFlip = {{{3, 3}, 0, kPlayer1}};
  struct Case {
    int score;
    std::vector<Flip> flips;
    bool placed;
  };
  const Case cases[] = {{3, oneFlip, true},
                        {0, oneFlip, true},
                        {-4000, oneFlip, true},
                        {3, {}, false},
                        {0, {}, false}};
  for (const Case& c : cases)
    EXPECT_EQ((MoveResult{{2, 3}, kPlayer2, c.score, c.flips}.Placed()), c.placed) << c.score;
}

TEST(Play, LegalMoveCountsTheDiscAndPassesTheTurn) {
  Position p = Position::Start(2);
  const MoveResult result = p.Play({3, 2});
  EXPECT_TRUE(result.Placed());
  EXPECT_EQ(result.placed, (Cell{3, 2}));
  EXPECT_EQ(result.player, kPlayer2);
  EXPECT_EQ(result.score, 3);
  EXPECT_EQ(result.flips, (std::vector<Flip>{{{3, 3}, 0, kPlayer1}}));
  EXPECT_EQ(p.At(3, 2), kPlayer2);
  EXPECT_EQ(p.At(3, 3), kPlayer2);
  // One disc placed and one turned: player 2 goes from 2 to 4, player 1 from 2 to 1, and the total
  // from 4 to 5.
  EXPECT_EQ(p.Count(kPlayer2), 4);
  EXPECT_EQ(p.Count(kPlayer1), 1);
  EXPECT_EQ(p.Discs(), 5);
  EXPECT_EQ(p.SideToMove(), kPlayer1);
}

// The flips come line by line in direction order (east, south-east, south,
// south-west, west, north-west, north, north-east; y grows downwards), each
// line from the placed disc outwards.
TEST(Play, FlipsComeInRippleOrder) {
  Position p = FromRows({"........", ".....1..", "....2...", ".12.21..", "...2....", "...2....",
                         "...1....", "........"},
                        1);
  const MoveResult result = p.Play({3, 3});
  EXPECT_EQ(result.score, 5 + 2);
  // The second number starts again at 0 for each line; only the southward line has two discs, so
  // only it reaches 1. The north-east disc at (4, 2) comes last, closed by the one at (5, 1).
  EXPECT_EQ(result.flips, (std::vector<Flip>{{{4, 3}, 0, kPlayer2},
                                             {{3, 4}, 0, kPlayer2},
                                             {{3, 5}, 1, kPlayer2},
                                             {{2, 3}, 0, kPlayer2},
                                             {{4, 2}, 0, kPlayer2}}));
  EXPECT_EQ(p.At(3, 3), kPlayer1);
  for (const Flip& f : result.flips) EXPECT_EQ(p.At(f.cell), kPlayer1);
  EXPECT_EQ(p.Count(kPlayer1), 4 + 5 + 1);
  EXPECT_EQ(p.Count(kPlayer2), 0);
  // Player 2 has no discs left, so player 1 moves again.
  EXPECT_EQ(p.SideToMove(), kPlayer1);
}

TEST(Play, CornerMoveFlipsEighteenDiscs) {
  Position p = FromRows({".2222221", "22......", "2.2.....", "2..2....", "2...2...", "2....2..",
                         "2.....2.", "1......1"},
                        1);
  // 12 edge discs at 3, 6 diagonal discs at 1, edge +3, corner +400.
  const MoveResult result = p.Play({0, 0});
  EXPECT_EQ(result.score, 36 + 6 + 3 + 400);
  // Has to stop the test on a wrong size, because the loop below indexes up to 17.
  ASSERT_EQ(result.flips.size(), 18u);
  // Three lines of six follow one another: east in 0 to 5, south-east in 6 to 11, south in 12 to
  // 17.
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(result.flips[i], (Flip{{i + 1, 0}, i, kPlayer2}));
    EXPECT_EQ(result.flips[6 + i], (Flip{{i + 1, i + 1}, i, kPlayer2}));
    EXPECT_EQ(result.flips[12 + i], (Flip{{0, i + 1}, i, kPlayer2}));
  }
  EXPECT_EQ(p.Count(kPlayer1), 3 + 18 + 1);
  EXPECT_EQ(p.Count(kPlayer2), 0);
}

TEST(Score, EdgeFlipsAndCellAdjustmentsDependOnDiscCount) {
  struct Case {
    int discs;
    int score;
  };
  // One flipped edge disc next to a corner move.
  for (Case c : {Case{58, 3 + 3 + 400}, Case{59, 1 + 3 + 400}, Case{60, 1}}) {
    Position p = FromRows({".21.....", "........", "........", "........", "........", "........",
                           "........", "........"},
                          1);
    p.SetDiscs(c.discs);
    EXPECT_EQ(p.Score({0, 0}), c.score) << c.discs << " discs";
  }
}

TEST(Score, SquarePenalties) {
  struct Case {
    const char* name;
    Rows rows;
    Cell cell;
    int score;
  };
  // The 500 is taken off when the player has a disc further along the same edge with only empty
  // cells between. For (1, 0) that is the disc at (5, 0): one flip, 3 for the edge, less 500,
  // makes -496. Any disc in the gap, or no own disc there, leaves 4. The last case is the same
  // pattern seen from the opposite corner.
  const Case cases[] = {
      {"X-square, corner empty",
       {"........", "........", "..2.....", "...1....", "........", "........", "........",
        "........"},
       {1, 1},
       1 - 4000},
      {"X-square, corner taken",
       {"2.......", "........", "..2.....", "...1....", "........", "........", "........",
        "........"},
       {1, 1},
       1},
      {"C-square pattern",
       {".....1..", ".2......", ".1......", "........", "........", "........", "........",
        "........"},
       {1, 0},
       1 + 3 - 500},
      {"C-square without the own disc",
       {"........", ".2......", ".1......", "........", "........", "........", "........",
        "........"},
       {1, 0},
       1 + 3},
      {"C-square with a disc between",
       {"...2.1..", ".2......", ".1......", "........", "........", "........", "........",
        "........"},
       {1, 0},
       1 + 3},
      {"C-square at the far corner",
       {"........", "........", "........", "........", "........", "......1.", "......2.",
        "..1....."},
       {6, 7},
       1 + 3 - 500},
  };
  for (const Case& c : cases) {
    Position p = FromRows(c.rows, 1);
    // Score is asked before Play, since Play changes the board. Both must agree, so Play has to
    // rate the move on the position as it was before the disc went down.
    EXPECT_EQ(p.Score(c.cell), c.score) << c.name;
    EXPECT_EQ(p.Play(c.cell).score, c.score) << c.name << " (played)";
  }
}

TEST(CanMove, FullBoardAndPlayerWithoutDiscs) {
  const Position full = FromRows({"11111111", "11111111", "11111111", "11111111", "22222222",
                                  "22222222", "22222222", "22222222"},
                                 1);
  EXPECT_FALSE(full.CanMove(kPlayer1));
  EXPECT_FALSE(full.CanMove(kPlayer2));
  EXPECT_TRUE(full.LegalCells().empty());

  // Empty cells next to opponent discs are not enough: without a disc of its own, player 1 can
  // close no line.
  const Position alone = FromRows({"........", "........", "...22...", "...22...", "........",
                                   "........", "........", "........"},
                                  1);
  EXPECT_FALSE(alone.CanMove(kPlayer1));
  EXPECT_TRUE(Position::Start(1).CanMove(kPlayer1));
}

TEST(CanMove, AsksAboutThePlayerWhoeverIsToMove) {
  // Player 1 has a legal cell, player 2 none.
  const Position p = FromRows({"12......", "........", "........", "........", "........",
                               "........", "........", "........"},
                              2);
  // CanMove and LegalCellsFor take the player as an argument, while LegalCells answers for the
  // side to move, here player 2, and is therefore empty.
  EXPECT_FALSE(p.CanMove(kPlayer2));
  EXPECT_TRUE(p.CanMove(kPlayer1));
  EXPECT_TRUE(p.LegalCells().empty());
  EXPECT_EQ(p.LegalCellsFor(kPlayer1), (std::vector<Cell>{{2, 0}}));
}

TEST(LegalCells, XOuterYInner) {
  // Comparing vectors checks the order as well: (2, 3) comes before (3, 2), which a loop with y
  // outside would turn round.
  EXPECT_EQ(Position::Start(2).LegalCells(), (std::vector<Cell>{{2, 3}, {3, 2}, {4, 5}, {5, 4}}));
  EXPECT_EQ(Position::Start(2).LegalCellsFor(kPlayer1),
            (std::vector<Cell>{{2, 4}, {3, 5}, {4, 2}, {5, 3}}));
}

}  // namespace
}  // namespace soribe
