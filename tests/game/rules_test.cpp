#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game/hooks.h"
#include "game/move.h"
#include "tests/support/board_rows.h"

namespace soribe {
namespace {

using testing::FromRows;
using testing::Rows;
using testing::SameBoard;
using testing::StartPosition;

const Rows kEmptyRows = {"........", "........", "........", "........",
                         "........", "........", "........", "........"};

std::vector<std::tuple<int, int, int>> ScoredCells(GameState& g) {
  std::vector<std::tuple<int, int, int>> cells;
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y)
      if (int s = TryMove(g, x, y, MoveMode::kTest)) cells.emplace_back(x, y, s);
  return cells;
}

TEST(NewGame, ResetsBoardCountsAndDepthButNotTurnOrPhase) {
  GameState g = FromRows({"12121212", "21212121", "12121212", "21212121", "12121212", "21212121",
                          "12121212", "2121212."},
                         2);
  g.m_nLevel = 3;
  g.m_nDepth = 9;
  g.m_nPhase = kPhasePlaying;
  g.NewGame();
  GameState expected = FromRows({"........", "........", "........", "...12...", "...21...",
                                 "........", "........", "........"},
                                2);
  EXPECT_TRUE(SameBoard(g, expected));
  EXPECT_EQ(g.m_nCount[0], 2);
  EXPECT_EQ(g.m_nCount[1], 2);
  EXPECT_EQ(g.m_nDiscs, 4);
  EXPECT_EQ(g.m_nDepth, 3);
  EXPECT_EQ(g.m_nTurn, 2);
  EXPECT_EQ(g.m_nPhase, kPhasePlaying);
}

TEST(AdvanceTurn, AlternatesAndSkipsAPlayerWithoutDiscs) {
  GameState g;
  g.m_nCount[0] = 3;
  g.m_nCount[1] = 5;
  g.m_nTurn = 1;
  g.AdvanceTurn();
  EXPECT_EQ(g.m_nTurn, 2);
  g.AdvanceTurn();
  EXPECT_EQ(g.m_nTurn, 1);
  g.m_nCount[1] = 0;
  g.AdvanceTurn();
  EXPECT_EQ(g.m_nTurn, 1);
}

TEST(AdvanceTurn, EndsWhenNobodyHasDiscs) {
  // Counts inside the search leave out placed discs and can reach 0 for both.
  GameState g;
  g.m_nCount[0] = 0;
  g.m_nCount[1] = 0;
  g.m_nTurn = 2;
  g.AdvanceTurn();
  EXPECT_EQ(g.m_nTurn, 2);
}

TEST(TryMove, StartPositionCellsAndScores) {
  GameState p2 = StartPosition(2);
  EXPECT_EQ(ScoredCells(p2),
            (std::vector<std::tuple<int, int, int>>{{2, 3, 3}, {3, 2, 3}, {4, 5, 3}, {5, 4, 3}}));
  GameState p1 = StartPosition(1);
  EXPECT_EQ(ScoredCells(p1),
            (std::vector<std::tuple<int, int, int>>{{2, 4, 3}, {3, 5, 3}, {4, 2, 3}, {5, 3, 3}}));
}

TEST(TryMove, IllegalCellsChangeNothingInAnyMode) {
  // A line of opponent discs running into the edge brackets nothing.
  GameState g = FromRows({".2222222", "2.......", "2.......", "2.......", "2.......", "2.......",
                          "2.......", "2......1"},
                         1);
  for (MoveMode mode : {MoveMode::kTest, MoveMode::kSilentPlay, MoveMode::kPlayAndDraw}) {
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {4, 4}, {1, 0}}) {
      GameState before = g;
      EXPECT_EQ(TryMove(g, x, y, mode), 0) << x << "," << y;
      EXPECT_TRUE(SameBoard(g, before));
      EXPECT_EQ(g.m_nCount[0], before.m_nCount[0]);
      EXPECT_EQ(g.m_nCount[1], before.m_nCount[1]);
      EXPECT_EQ(g.m_nFlips, 0);
    }
  }
}

// Records the flip record as the drawing step sees it.
class RecordingHooks : public GameHooks {
 public:
  void DrawMove(const GameState& g, int x, int y) override {
    ++calls;
    moveCell = {x, y};
    countsAtDraw = {g.m_nCount[0], g.m_nCount[1]};
    placedOnBoard = g.m_nBoard[x][y] == g.m_nTurn;
    for (int i = 0; i < g.m_nFlips; ++i)
      flips.push_back({g.m_ptFlip[i].x, g.m_ptFlip[i].y, g.m_nFlipFrom[i], g.m_nFlipDist[i]});
  }
  struct Flip {
    int x, y, from, dist;
    bool operator==(const Flip&) const = default;
  };
  int calls = 0;
  Cell moveCell;
  std::pair<int, int> countsAtDraw;
  bool placedOnBoard = false;
  std::vector<Flip> flips;
};

TEST(TryMove, FlipRecordFollowsDirectionOrderOutwards) {
  GameState g = FromRows({"........", ".....1..", "....2...", ".12.21..", "...2....", "...2....",
                          "...1....", "........"},
                         1);
  RecordingHooks hooks;
  g.m_pHooks = &hooks;
  EXPECT_EQ(TryMove(g, 3, 3, MoveMode::kPlayAndDraw), 5 + 2);
  using F = RecordingHooks::Flip;
  EXPECT_EQ(hooks.flips,
            (std::vector<F>{{4, 3, 2, 0}, {3, 4, 2, 0}, {3, 5, 2, 1}, {2, 3, 2, 0}, {4, 2, 2, 0}}));
  EXPECT_EQ(hooks.calls, 1);
  EXPECT_TRUE(hooks.placedOnBoard);
  EXPECT_EQ(hooks.countsAtDraw, std::make_pair(4 + 5 + 1, 5 - 5));
  EXPECT_EQ(g.m_nFlips, 0);
}

TEST(TryMove, CornerMoveFlipsAndRecordsEighteenDiscs) {
  GameState g = FromRows({".2222221", "22......", "2.2.....", "2..2....", "2...2...", "2....2..",
                          "2.....2.", "1......1"},
                         1);
  RecordingHooks hooks;
  g.m_pHooks = &hooks;
  // 12 edge discs at 3, 6 diagonal discs at 1, edge +3, corner +400.
  EXPECT_EQ(TryMove(g, 0, 0, MoveMode::kPlayAndDraw), 36 + 6 + 3 + 400);
  ASSERT_EQ(hooks.flips.size(), 18u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(hooks.flips[i], (RecordingHooks::Flip{i + 1, 0, 2, i}));
    EXPECT_EQ(hooks.flips[6 + i], (RecordingHooks::Flip{i + 1, i + 1, 2, i}));
    EXPECT_EQ(hooks.flips[12 + i], (RecordingHooks::Flip{0, i + 1, 2, i}));
  }
  EXPECT_EQ(g.m_nCount[0], 3 + 18 + 1);
  EXPECT_EQ(g.m_nCount[1], 0);
}

TEST(TryMove, EdgeFlipsAndCellAdjustmentsDependOnDiscCount) {
  struct Case {
    int discs;
    int score;
  };
  // One flipped edge disc next to a corner move.
  for (Case c : {Case{58, 3 + 3 + 400}, Case{59, 1 + 3 + 400}, Case{60, 1}}) {
    GameState g = FromRows({".21.....", "........", "........", "........", "........", "........",
                            "........", "........"},
                           1);
    g.m_nDiscs = c.discs;
    EXPECT_EQ(TryMove(g, 0, 0, MoveMode::kTest), c.score) << c.discs << " discs";
  }
}

TEST(TryMove, SquarePenalties) {
  struct Case {
    const char* name;
    Rows rows;
    int x, y, score;
  };
  const Case cases[] = {
      {"X-square, corner empty",
       {"........", "........", "..2.....", "...1....", "........", "........", "........",
        "........"},
       1,
       1,
       1 - 4000},
      {"X-square, corner taken",
       {"2.......", "........", "..2.....", "...1....", "........", "........", "........",
        "........"},
       1,
       1,
       1},
      {"C-square pattern",
       {".....1..", ".2......", ".1......", "........", "........", "........", "........",
        "........"},
       1,
       0,
       1 + 3 - 500},
      {"C-square without the own disc",
       {"........", ".2......", ".1......", "........", "........", "........", "........",
        "........"},
       1,
       0,
       1 + 3},
      {"C-square with a disc between",
       {"...2.1..", ".2......", ".1......", "........", "........", "........", "........",
        "........"},
       1,
       0,
       1 + 3},
      {"C-square at the far corner",
       {"........", "........", "........", "........", "........", "......1.", "......2.",
        "..1....."},
       6,
       7,
       1 + 3 - 500},
  };
  for (const Case& c : cases) {
    GameState g = FromRows(c.rows, 1);
    EXPECT_EQ(TryMove(g, c.x, c.y, MoveMode::kTest), c.score) << c.name;
    EXPECT_EQ(TryMove(g, c.x, c.y, MoveMode::kSilentPlay), c.score) << c.name << " (played)";
  }
}

TEST(TryMove, SilentPlayLeavesThePlacedDiscUncounted) {
  GameState silent = StartPosition(2);
  TryMove(silent, 3, 2, MoveMode::kSilentPlay);
  EXPECT_EQ(silent.m_nCount[1], 3);
  EXPECT_EQ(silent.m_nCount[0], 1);
  EXPECT_EQ(silent.m_nBoard[3][2], 2);
  EXPECT_EQ(silent.m_nBoard[3][3], 2);

  GameState drawn = StartPosition(2);
  TryMove(drawn, 3, 2, MoveMode::kPlayAndDraw);
  EXPECT_EQ(drawn.m_nCount[1], 4);
  EXPECT_EQ(drawn.m_nCount[0], 1);
  EXPECT_EQ(drawn.m_nTurn, 2);
  EXPECT_EQ(drawn.m_nDiscs, 4);
}

TEST(CannotMove, FullBoardAndPlayerWithoutDiscs) {
  GameState full = FromRows({"11111111", "11111111", "11111111", "11111111", "22222222", "22222222",
                             "22222222", "22222222"},
                            1);
  EXPECT_TRUE(CannotMove(full));
  full.m_nTurn = 2;
  EXPECT_TRUE(CannotMove(full));

  GameState alone = FromRows({"........", "........", "...22...", "...22...", "........",
                              "........", "........", "........"},
                             1);
  EXPECT_TRUE(CannotMove(alone));
  GameState start = StartPosition(1);
  EXPECT_FALSE(CannotMove(start));
}

}  // namespace
}  // namespace soribe
