// A turn as the game plays it: the verbs that the turn driver, the engine,
// the benchmarks and the tests share.
#include "game/turn.h"

#include <gtest/gtest.h>

#include "game/computer.h"
#include "game/hooks.h"
#include "game/move.h"
#include "game/move_code.h"
#include "platform/runtime_rand.h"
#include "tests/support/board_rows.h"

namespace soribe {
namespace {

using testing::FromRows;
using testing::SameBoard;
using testing::StartPosition;

TEST(PlayMove, LegalMoveCountsTheDiscAndPassesTheTurn) {
  GameState g = StartPosition(2);
  EXPECT_NE(PlayMove(g, 3, 2), 0);
  EXPECT_EQ(g.m_nBoard[3][2], 2);
  EXPECT_EQ(g.m_nDiscs, 5);
  EXPECT_EQ(g.m_nTurn, 1);
  EXPECT_EQ(g.m_nCount[1], 4);
  EXPECT_EQ(g.m_nCount[0], 1);
  EXPECT_EQ(g.m_nFlips, 0);
}

TEST(PlayMove, IllegalMoveChangesNothing) {
  GameState g = StartPosition(2);
  const GameState before = g;
  EXPECT_EQ(PlayMove(g, 0, 0), 0);
  EXPECT_TRUE(SameBoard(g, before));
  EXPECT_EQ(g.m_nDiscs, 4);
  EXPECT_EQ(g.m_nTurn, 2);
}

TEST(PlayMove, TheMoverGoesOnWhenTheOtherHasNoDiscsLeft) {
  GameState g = FromRows({"12......", "........", "........", "........", "........", "........",
                          "........", "........"},
                         1);
  EXPECT_NE(PlayMove(g, 2, 0), 0);
  EXPECT_EQ(g.m_nCount[1], 0);
  EXPECT_EQ(g.m_nTurn, 1);
}

TEST(CannotMoveFor, AsksAboutThePlayerAndKeepsTheTurn) {
  // Player 1 has a legal cell, player 2 none.
  GameState g = FromRows({"12......", "........", "........", "........", "........", "........",
                          "........", "........"},
                         2);
  EXPECT_TRUE(CannotMoveFor(g, 2));
  EXPECT_FALSE(CannotMoveFor(g, 1));
  EXPECT_EQ(g.m_nTurn, 2);
}

TEST(SetUpSearch, ThePlayerToMoveSearchesFromTheRootAtTheScheduledDepth) {
  GameState g = StartPosition(2);
  g.m_nSearcher = 1;
  g.m_nPly = 3;
  g.m_nDepth = 4;
  g.m_nDiscs = 50;
  SetUpSearch(g);
  EXPECT_EQ(g.m_nSearcher, 2);
  EXPECT_EQ(g.m_nPly, 0);
  EXPECT_EQ(g.m_nDepth, 5);
}

class GeneratorHooks : public GameHooks {
 public:
  int Rand() override { return rand_(); }
  long Clock() override { return now_ += kMinThinkMs; }

 private:
  RuntimeRand rand_;
  long now_ = 0;
};

TEST(PlayComputerTurn, PlaysTheOpeningCountsTheDiscAndPassesTheTurn) {
  GameState g = StartPosition(2);
  GeneratorHooks hooks;
  g.m_pHooks = &hooks;
  EXPECT_NE(PlayComputerTurn(g), 0);
  // A fresh generator's first value, 41, picks the second opening.
  EXPECT_EQ(g.m_nBoard[CodeX(32)][CodeY(32)], 2);
  EXPECT_EQ(g.m_nDiscs, 5);
  EXPECT_EQ(g.m_nTurn, 1);
  EXPECT_EQ(g.m_nCount[1], 4);
}

TEST(PlayComputerTurn, PassesTheTurnEvenWhenNoDiscWasPlaced) {
  GameState g = FromRows({"12......", "........", "........", "........", "........", "........",
                          "........", "........"},
                         2);
  g.m_nDiscs = 2;
  GeneratorHooks hooks;
  g.m_pHooks = &hooks;
  EXPECT_EQ(PlayComputerTurn(g), 0);
  EXPECT_EQ(g.m_nTurn, 1);
  EXPECT_EQ(g.m_nDiscs, 2);
}

TEST(MoveCode, TenTimesYPlusX) {
  EXPECT_EQ(MoveCode(2, 3), 32);
  EXPECT_EQ(MoveCode(7, 0), 7);
  EXPECT_EQ(CodeX(54), 4);
  EXPECT_EQ(CodeY(54), 5);
}

}  // namespace
}  // namespace soribe
