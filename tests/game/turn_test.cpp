// A turn as the game plays it from values: the move played, the computer's
// choice, a pass.
#include <gtest/gtest.h>

#include "game/computer.h"
#include "game/outcome.h"
#include "game/position.h"
#include "platform/runtime_rand.h"
#include "tests/support/board_rows.h"

namespace soribe {
namespace {

using testing::FromRows;

TEST(Turn, TheMoverGoesOnWhenTheOtherHasNoDiscsLeft) {
  Position p = FromRows({"12......", "........", "........", "........", "........", "........",
                         "........", "........"},
                        1);
  EXPECT_TRUE(p.Play({2, 0}).Placed());
  EXPECT_EQ(p.Count(kPlayer2), 0);
  EXPECT_EQ(p.SideToMove(), kPlayer1);
  EXPECT_EQ(Judge(p).ending, Ending::kWipeOut);
}

TEST(Turn, ComputerPlaysTheOpeningCountsTheDiscAndPassesTheTurn) {
  Position p = Position::Start(2);
  RuntimeRand rand;
  // A fresh generator's first value, 41, picks the second opening.
  const Cell choice = ChooseMove(p, 4, rand());
  EXPECT_EQ(choice, (Cell{2, 3}));
  EXPECT_TRUE(p.Play(choice).Placed());
  EXPECT_EQ(p.At(choice), kPlayer2);
  EXPECT_EQ(p.Discs(), 5);
  EXPECT_EQ(p.SideToMove(), kPlayer1);
  EXPECT_EQ(p.Count(kPlayer2), 4);
}

TEST(Turn, ComputerWithoutAMovePassesAndPlacesNothing) {
  Position p = FromRows({"12......", "........", "........", "........", "........", "........",
                         "........", "........"},
                        2);
  ASSERT_TRUE(Judge(p).mustPass);
  const Position before = p;
  EXPECT_FALSE(p.Play(ChooseMove(p, 4, 0)).Placed());
  EXPECT_EQ(p, before);
  p.Pass();
  EXPECT_EQ(p.SideToMove(), kPlayer1);
  EXPECT_EQ(p.Discs(), 2);
}

TEST(Turn, TheDepthOfTheNextSearchFollowsTheDiscsOnTheBoard) {
  // The computer's depth only changes from 48 discs on.
  EXPECT_EQ(ScheduleDepth(4, 4), 4);
  EXPECT_EQ(ScheduleDepth(4, 47), 4);
  EXPECT_EQ(ScheduleDepth(4, 50), 5);
  EXPECT_EQ(ScheduleDepth(9, 60), 7);
}

}  // namespace
}  // namespace soribe
