#include "game/computer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hooks.h"
#include "game/move.h"
#include "game/move_code.h"
#include "game/search.h"
#include "platform/runtime_rand.h"
#include "tests/support/board_rows.h"

namespace soribe {
namespace {

using testing::FromRows;
using testing::Rows;
using testing::SameBoard;
using testing::StartPosition;

// Hooks with a generator of their own, fresh and unseeded.
class GeneratorHooks : public GameHooks {
 public:
  int Rand() override { return rand_(); }

 private:
  RuntimeRand rand_;
};

TEST(ComputerOpening, FreshGeneratorGivesTheKnownSequence) {
  GeneratorHooks hooks;
  std::vector<int> codes;
  for (int i = 0; i < 8; ++i) {
    GameState g = StartPosition(2);
    g.m_pHooks = &hooks;
    codes.push_back(ChooseMove(g));
  }
  EXPECT_EQ(codes, (std::vector<int>{32, 54, 45, 23, 32, 23, 45, 45}));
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
      GameState g;
      g.m_nDepth = row.level;
      std::vector<int> depths;
      for (int discs = first; discs < first + 16; discs += 2) {
        g.m_nDiscs = discs;
        ScheduleDepth(g);
        depths.push_back(g.m_nDepth);
      }
      EXPECT_EQ(depths, first == 49 ? row.odd : row.even) << "level " << row.level;
    }
  }
  GameState below;
  below.m_nDepth = 3;
  below.m_nDiscs = 47;
  ScheduleDepth(below);
  EXPECT_EQ(below.m_nDepth, 3);
}

TEST(Think, EqualValuesGoToTheLowestXThenY) {
  // The start position is symmetric: all four replies are worth the same.
  for (int depth = 1; depth <= 4; ++depth) {
    GameState g = StartPosition(2);
    g.m_nDiscs = 5;  // past the opening table
    g.m_nDepth = depth;
    g.m_nSearcher = 2;
    EXPECT_EQ(Think(g), MoveCode(2, 3)) << "depth " << depth;
  }
}

TEST(Think, LeavesBoardCountsTurnAndPlyAsTheyWere) {
  GameState g = FromRows({"..1222..", "..2122..", "2212221.", "22121...", "2.212...", "..1.2...",
                          "........", "........"},
                         2);
  g.m_nDepth = 4;
  g.m_nSearcher = 2;
  const GameState before = g;
  Think(g);
  EXPECT_TRUE(SameBoard(g, before));
  EXPECT_EQ(g.m_nCount[0], before.m_nCount[0]);
  EXPECT_EQ(g.m_nCount[1], before.m_nCount[1]);
  EXPECT_EQ(g.m_nTurn, 2);
  EXPECT_EQ(g.m_nPly, 0);
}

TEST(Think, DepthBeyondNinePliesSearchesNine) {
  GameState g = FromRows({"21111111", "22211112", "22221122", "22212112", "2221.21.", "2221112.",
                          "22.112..", "2.211..."},
                         2);
  g.m_nSearcher = 2;
  g.m_nDepth = 9;
  const int nine = Think(g);
  g.m_nDepth = 12;
  EXPECT_EQ(Think(g), nine);
}

TEST(Think, LeafValues) {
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
  for (const Case& c : cases) {
    GameState g = FromRows(c.rows, c.turn);
    g.m_nSearcher = c.searcher;
    g.m_nDepth = 1;
    g.m_nPly = 1;
    EXPECT_EQ(Think(g), c.value) << c.name;
  }
}

TEST(Think, PassesInsideTheTreeCountTwoHundred) {
  // Player 2's only move takes the corner (406); player 1 is then left
  // without a reply, and so is player 2 after the pass.
  const Rows rows = {".12.....", "........", "........", "........",
                     "........", "........", "........", ".....2.1"};
  struct Case {
    int depth, value;
  };
  // Depth 2: the reply is a leaf that passes (+200). Depth 3: player 1
  // passes inside the tree (+200), then the searcher's leaf passes (-200).
  for (Case c : {Case{2, 406 + 200}, Case{3, 406 + 200 - 200}}) {
    GameState g = FromRows(rows, 2);
    g.m_nSearcher = 2;
    g.m_nPly = 1;
    g.m_nDepth = c.depth;
    EXPECT_EQ(Think(g), c.value) << "depth " << c.depth;
  }
}

// Records what the computer's turn does, on a clock that advances as it is polled.
class TurnRecorder : public GeneratorHooks {
 public:
  explicit TurnRecorder(bool progress) : progress_(progress) {}
  bool ShowProgress() const override { return progress_; }
  void DrawProgressStrip(bool full) override { events.push_back(full ? "full" : "empty"); }
  void DrawProgressStep(int done, int total) override {
    events.push_back("step " + std::to_string(done) + "/" + std::to_string(total));
  }
  void BeginWaitCursor() override {
    events.push_back("wait");
    waitAt = now;
  }
  void EndWaitCursor() override { events.push_back("done"); }
  long Clock() override {
    ++readings;
    return now++;
  }
  void WaitUntil(long until) override { now = std::max(now, until); }
  void DrawMove(const GameState&, int x, int y) override {
    events.push_back("move " + std::to_string(MoveCode(x, y)));
    moveAt = now;
  }
  std::vector<std::string> events;
  long now = 1000;
  int readings = 0;
  long waitAt = 0;
  long moveAt = 0;

 private:
  bool progress_;
};

TEST(ComputerMove, OpeningShowsTheCountedBarAndWaitsTheMinimum) {
  GameState g = StartPosition(2);
  TurnRecorder hooks(true);
  g.m_pHooks = &hooks;
  EXPECT_NE(ComputerMove(g), 0);
  EXPECT_EQ(hooks.events,
            (std::vector<std::string>{"empty", "wait", "full", "done", "empty", "move 32"}));
  EXPECT_EQ(g.m_nProgressTotal, 4 + 4 * 3);
  EXPECT_GE(hooks.moveAt - hooks.waitAt, kMinThinkMs);
  EXPECT_EQ(g.m_nTurn, 2);
  EXPECT_EQ(g.m_nDiscs, 4);
  EXPECT_EQ(g.m_nCount[1], 4);
  EXPECT_EQ(g.m_nCount[0], 1);
}

// The minimum thinking time is slept through: the clock is read when the
// search starts and after it, and once more when the wait is over.
TEST(ComputerMove, SleepsThroughTheMinimumInsteadOfPollingTheClock) {
  GameState g = StartPosition(2);
  TurnRecorder hooks(false);
  g.m_pHooks = &hooks;
  ComputerMove(g);
  EXPECT_EQ(hooks.readings, 3);
  EXPECT_GE(hooks.moveAt - hooks.waitAt, kMinThinkMs);
}

TEST(ComputerMove, ProgressStepsComeFromPlyTwoNodes) {
  GameState g = StartPosition(2);
  g.m_nDiscs = 5;
  g.m_nDepth = 2;
  TurnRecorder hooks(true);
  g.m_pHooks = &hooks;
  ComputerMove(g);
  std::vector<std::string> expected = {"empty", "wait"};
  for (int i = 0; i < 12; ++i) expected.push_back("step " + std::to_string(i) + "/16");
  for (const char* e : {"full", "done", "empty", "move 32"}) expected.push_back(e);
  EXPECT_EQ(hooks.events, expected);
  EXPECT_EQ(g.m_nProgress, 12);
}

TEST(ComputerMove, DepthOneDrawsNoStepsAndProgressOffDrawsNothing) {
  for (bool progress : {true, false}) {
    GameState g = StartPosition(2);
    g.m_nDiscs = 5;
    g.m_nDepth = 1;
    TurnRecorder hooks(progress);
    g.m_pHooks = &hooks;
    ComputerMove(g);
    const std::vector<std::string> expected =
        progress ? std::vector<std::string>{"empty", "wait", "full", "done", "empty", "move 32"}
                 : std::vector<std::string>{"wait", "done", "move 32"};
    EXPECT_EQ(hooks.events, expected);
    EXPECT_EQ(g.m_nSearcher, 2);
    EXPECT_EQ(g.m_nPly, 0);
  }
}

}  // namespace
}  // namespace soribe
