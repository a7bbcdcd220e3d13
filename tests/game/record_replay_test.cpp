// A saved game played again by the rules, through the passes a record
// leaves unmarked, to the end.
#include "game/record_replay.h"

#include <gtest/gtest.h>

#include <string>

#include "game/outcome.h"

namespace soribe {
namespace {

// "C5" → column C, row 5 of our board.
Cell At(const std::string& place) { return {place[0] - 'A', place[1] - '1'}; }

// A two-player game that player 1 began, in which player 1 has no move
// after the 56th and after the 57th move; then neither can move, and
// player 2 wins 53 to 9 with two cells empty.
GameRecord PassingGame() {
  const char* const places[] = {
      "C5", "C4", "D3", "E6", "C3", "B3", "A3", "C2", "D1", "C6", "B4", "A2", "D2", "A4", "B6",
      "E3", "A5", "C1", "F2", "A6", "F5", "E1", "E7", "G1", "F3", "D6", "B1", "G5", "D7", "D8",
      "C7", "C8", "B7", "E8", "E2", "G3", "F6", "F1", "F8", "F4", "H2", "G8", "B2", "B8", "G4",
      "H4", "A7", "B5", "H3", "G7", "H6", "G2", "F7", "H1", "H7", "A8", "A1", "G6"};
  GameRecord record;
  for (const char* place : places) record.moves.push_back(At(place));
  record.first = kPlayer1;
  return record;
}

TEST(RecordReplay, PlaysThroughUnmarkedPassesToTheEnd) {
  const auto game = ReplayRecord(PassingGame());
  ASSERT_TRUE(game);
  ASSERT_EQ(game->positions.size(), 59u);
  // Moves alternate, but player 1 passes twice: player 2 makes the last
  // three.
  for (std::size_t k : {55u, 56u, 57u}) EXPECT_EQ(game->positions[k].SideToMove(), kPlayer2) << k;
  const Position& last = game->positions.back();
  EXPECT_EQ(last.Count(kPlayer1), 9);
  EXPECT_EQ(last.Count(kPlayer2), 53);
  EXPECT_EQ(Judge(last), (Outcome{Ending::kNoMoves, kPlayer2, false}));
}

}  // namespace
}  // namespace soribe
