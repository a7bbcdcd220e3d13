// The end of a game as Judge sees it, one case per row of its table.
#include "game/outcome.h"

#include <gtest/gtest.h>

#include "tests/support/board_rows.h"

namespace soribe {
namespace {

using testing::FromRows;
using testing::Rows;

// One board, the player to move, and what Judge should answer. The outcome holds the ending, the
// winner (0 for a draw or a game in play) and whether the player to move must pass.
struct Case {
  const char* name;
  Rows rows;
  int turn;
  Outcome outcome;
};

// clang-format off
const Case kCases[] = {
    {"start: in play",
     {"........", "........", "........", "...12...", "...21...", "........", "........", "........"},
     1, {Ending::kInPlay, 0, false}},
    {"player 1 wiped out",
     {"........", "........", "........", "...22...", "...22...", "........", "........", "........"},
     1, {Ending::kWipeOut, kPlayer2, false}},
    {"player 2 wiped out",
     {"........", "........", "........", "...11...", "...11...", "........", "........", "........"},
     2, {Ending::kWipeOut, kPlayer1, false}},
    // Only possible with counts given by hand; player 1 is looked at first.
    {"both wiped out: player 1 loses first",
     {"........", "........", "........", "........", "........", "........", "........", "........"},
     1, {Ending::kWipeOut, kPlayer2, false}},
    {"full board, player 1 ahead",
     {"11111111", "11111111", "11111111", "11111111", "11111111", "22222222", "22222222", "22222222"},
     1, {Ending::kFullBoard, kPlayer1, false}},
    {"full board, player 2 ahead",
     {"11111111", "11111111", "11111111", "22222222", "22222222", "22222222", "22222222", "22222222"},
     2, {Ending::kFullBoard, kPlayer2, false}},
    {"full board, draw",
     {"11111111", "11111111", "11111111", "11111111", "22222222", "22222222", "22222222", "22222222"},
     1, {Ending::kFullBoard, 0, false}},
    {"no moves, player 2 ahead",
     {"1.222222", "........", "........", "........", "........", "........", "........", "........"},
     1, {Ending::kNoMoves, kPlayer2, false}},
    {"no moves, draw",
     {"11.22...", "........", "........", "........", "........", "........", "........", "........"},
     2, {Ending::kNoMoves, 0, false}},
    {"player 2 must pass, player 1 can move",
     {"12......", "........", "........", "........", "........", "........", "........", "........"},
     2, {Ending::kInPlay, 0, true}},
    {"player 1 to move and able to, player 2 could not",
     {"12......", "........", "........", "........", "........", "........", "........", "........"},
     1, {Ending::kInPlay, 0, false}},
    {"player 1 must pass, player 2 can move",
     {"21......", "........", "........", "........", "........", "........", "........", "........"},
     1, {Ending::kInPlay, 0, true}},
};
// clang-format on

TEST(Judge, TableOfEndings) {
  // The one-row boards can be checked by eye. In 12...... player 1 can take the third cell, but
  // player 2 would need a cell left of the edge, so player 2 passes and the game goes on. In
  // 1.222222 the gap helps nobody, as each line from it runs off the board, and player 2 wins 6 to
  // 1.
  for (const Case& c : kCases) {
    const Position p = FromRows(c.rows, c.turn);
    const Outcome o = Judge(p);
    // The fields are spelled out in the message, so that a failing row shows what Judge answered.
    EXPECT_EQ(o, c.outcome) << c.name << ": ending " << static_cast<int>(o.ending) << " winner "
                            << o.winner << " mustPass " << o.mustPass;
    // Measured against the expected ending, not the one Judge returned, so the two checks stay
    // independent. A forced pass is not the end of a game.
    EXPECT_EQ(o.Over(), c.outcome.ending != Ending::kInPlay) << c.name;
  }
}

// A full board where neither side can move is judged by the full board.
TEST(Judge, FullBoardBeforeNoMoves) {
  // With no empty cell, the test for no moves would hold here as well; the answer depends on which
  // one Judge makes first.
  const Position full = FromRows({"11111111", "11111111", "11111111", "11111111", "11111111",
                                  "11111111", "11111111", "11111112"},
                                 2);
  // The ending alone is compared, since player 1 leads 63 to 1 whichever way the game is said to
  // end.
  EXPECT_EQ(Judge(full).ending, Ending::kFullBoard);
}

}  // namespace
}  // namespace soribe
