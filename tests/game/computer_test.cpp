#include "game/computer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/move_code.h"
#include "game/search.h"
#include "platform/runtime_rand.h"
#include "tests/support/board_rows.h"

namespace soribe {
namespace {

using testing::FromRows;
using testing::Rows;

TEST(ComputerOpening, FreshGeneratorGivesTheKnownSequence) {
  RuntimeRand rand;
  std::vector<int> codes;
  for (int i = 0; i < 8; ++i) {
    const Cell c = ChooseMove(Position::Start(2), 4, rand());
    codes.push_back(engine::MoveCode(c));
  }
  EXPECT_EQ(codes, (std::vector<int>{32, 54, 45, 23, 32, 23, 45, 45}));
}

TEST(ComputerOpening, OnlyWithTheFourCentreDiscs) {
  // Past the opening the generator's value plays no part.
  Position p = Position::Start(2);
  p.SetDiscs(kOpeningDiscs + 1);
  for (int random : {0, 1, 2, 3}) EXPECT_EQ(ChooseMove(p, 1, random), (Cell{2, 3}));
}

TEST(DepthSchedule, GrowsFromFortyEightDiscsUpToTheCap) {
  // Depth before each search when the computer moves at every second disc count.
  struct Row {
    int level;
    std::vector<int> odd;   // at 49, 51, ..., 63 discs
    std::vector<int> even;  // at 48, 50, ..., 62 discs
  };
  const Row table[] = {
      {1, {2, 3, 4, 5, 6, 7, 6, 4}, {2, 3, 4, 5, 6, 7, 7, 5}},
      {2, {3, 4, 5, 6, 7, 8, 6, 4}, {3, 4, 5, 6, 7, 8, 7, 5}},
      {3, {4, 5, 6, 7, 8, 8, 6, 4}, {4, 5, 6, 7, 8, 9, 7, 5}},
      {4, {5, 6, 7, 8, 9, 8, 6, 4}, {5, 6, 7, 8, 9, 9, 7, 5}},
      {5, {6, 7, 8, 9, 10, 8, 6, 4}, {6, 7, 8, 9, 10, 9, 7, 5}},
  };
  for (const Row& row : table) {
    for (int first : {49, 48}) {
      int depth = row.level;
      std::vector<int> depths;
      for (int discs = first; discs < first + 16; discs += 2) {
        depth = ScheduleDepth(depth, discs);
        depths.push_back(depth);
      }
      EXPECT_EQ(depths, first == 49 ? row.odd : row.even) << "level " << row.level;
    }
  }
  EXPECT_EQ(ScheduleDepth(3, 47), 3);
}

TEST(Think, EqualValuesGoToTheLowestXThenY) {
  // The start position is symmetric: all four replies are worth the same.
  Position p = Position::Start(2);
  p.SetDiscs(5);  // past the opening table
  for (int depth = 1; depth <= 4; ++depth)
    EXPECT_EQ(Think(p, depth), (Cell{2, 3})) << "depth " << depth;
}

TEST(Think, NoLegalCellAnswersTheFirstCell) {
  const Position p = FromRows({"12......", "........", "........", "........", "........",
                               "........", "........", "........"},
                              2);
  EXPECT_EQ(Think(p, 3), (Cell{0, 0}));
}

TEST(Think, DepthBeyondNinePliesSearchesNine) {
  const Position p = FromRows({"21111111", "22211112", "22221122", "22212112", "2221.21.",
                               "2221112.", "22.112..", "2.211..."},
                              2);
  EXPECT_EQ(Think(p, 12), Think(p, 9));
}

TEST(NodeValue, LeafValues) {
  struct Case {
    const char* name;
    Rows rows;
    int turn, searcher, value;
  };
  const Case cases[] = {
      {"other player cannot move",
       {"1.......", "........", "........", "........", "........", "........", "........",
        ".......2"},
       1,
       2,
       200},
      {"searcher cannot move",
       {"1.......", "........", "........", "........", "........", "........", "........",
        ".......2"},
       2,
       2,
       -200},
      {"searcher has only an X-square",
       {"........", "........", "..2.....", "...1....", "........", "........", "........",
        "........"},
       1,
       1,
       -200},
      {"other player has only an X-square",
       {"........", "........", "..2.....", "...1....", "........", "........", "........",
        "........"},
       1,
       2,
       200},
      {"other player's best is a C-square",
       {".....1..", ".2......", ".1......", "........", "........", "........", "........",
        "........"},
       1,
       2,
       496},
      {"other player's best is positive",
       {"........", "........", "........", "...12...", "...21...", "........", "........",
        "........"},
       1,
       2,
       -21},
      {"searcher's best counts as it is",
       {"........", "........", "........", "...12...", "...21...", "........", "........",
        "........"},
       1,
       1,
       3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NodeValue(FromRows(c.rows, c.turn), c.searcher, 1, 1), c.value) << c.name;
}

TEST(NodeValue, PassesInsideTheTreeCountTwoHundred) {
  // Player 2's only move takes the corner (406); player 1 is then left
  // without a reply, and so is player 2 after the pass.
  const Position p = FromRows({".12.....", "........", "........", "........", "........",
                               "........", "........", ".....2.1"},
                              2);
  struct Case {
    int depth, value;
  };
  // Depth 2: the reply is a leaf that passes (+200). Depth 3: player 1
  // passes inside the tree (+200), then the searcher's leaf passes (-200).
  for (Case c : {Case{2, 406 + 200}, Case{3, 406 + 200 - 200}})
    EXPECT_EQ(NodeValue(p, 2, 1, c.depth), c.value) << "depth " << c.depth;
}

int StepsOfThink(const Position& p, int depth) {
  int steps = 0;
  Think(p, depth, {[&] { ++steps; }});
  return steps;
}

TEST(Progress, StepsComeFromPlyTwoNodes) {
  Position p = Position::Start(2);
  p.SetDiscs(5);
  // Four moves with three replies each: every reply is a ply-two position,
  // and the count adds the four moves to the twelve replies.
  EXPECT_EQ(CountProgress(p), 4 + 4 * 3);
  EXPECT_EQ(StepsOfThink(p, 2), 12);
  EXPECT_EQ(StepsOfThink(p, 3), 12);
  EXPECT_EQ(StepsOfThink(p, 1), 0);
}

TEST(Progress, CountIsTheOpeningBar) {
  EXPECT_EQ(CountProgress(Position::Start(2)), 16);
  EXPECT_EQ(CountProgress(Position::Start(1)), 16);
}

// Stops at the first progress step; returns the positions visited.
std::int64_t NodesStoppingAtFirstStep(const Position& p, int depth, bool stop) {
  std::atomic<bool> stopFlag{false};
  std::int64_t nodes = 0;
  const SearchControl control{[&] { stopFlag = stop; }, &stopFlag, &nodes};
  Think(p, depth, control);
  return nodes;
}

TEST(Think, StopFlagEndsTheSearchPromptly) {
  const Position p = FromRows({"..1222..", "..2122..", "2212221.", "22121...", "2.212...",
                               "..1.2...", "........", "........"},
                              2);
  const std::int64_t full = NodesStoppingAtFirstStep(p, 8, false);
  const std::int64_t stopped = NodesStoppingAtFirstStep(p, 8, true);
  EXPECT_LT(stopped * 10, full) << stopped << " of " << full;

  // Set before the search: nothing below the root's moves is visited.
  std::atomic<bool> stopFlag{true};
  std::int64_t nodes = 0;
  int steps = 0;
  Think(p, 9, {[&] { ++steps; }, &stopFlag, &nodes});
  EXPECT_LE(nodes, 1 + static_cast<std::int64_t>(p.LegalCells().size()));
  EXPECT_EQ(steps, 0);
}

}  // namespace
}  // namespace soribe
