// What the narrator tells where the board reaches or leaves a decided game
// without a move: a finished game opened, redo to its end, undo from it;
// which moves undo and redo took back or played again; which news a
// message box or the next news tells too; and a hint, said alone.
#include "play/narrator.h"

#include <gtest/gtest.h>

#include <random>

#include "game/game_record.h"
#include "game/outcome.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

using Kind = Announcement::Kind;

class NarratorTest : public PlayTest {
 protected:
  NarratorTest() { view.AddListener(&narrator); }
  ~NarratorTest() override { view.RemoveListener(&narrator); }

  // A whole two-player game, each side playing its last legal cell, saved
  // as `file`; the position at its end.
  Position SaveAWholeGame(const std::string& file) {
    GameRecord record;
    Position p = Position::Start(record.first);
    for (Outcome o = Judge(p); !o.Over(); o = Judge(p)) {
      if (o.mustPass) {
        p.Pass();
        continue;
      }
      record.moves.push_back(p.LegalCells().back());
      p.Play(record.moves.back());
    }
    const std::string text = WriteGameRecord(record);
    platform.Files()[file] = {text.begin(), text.end()};
    return p;
  }

  std::vector<Announcement> said;
  Narrator narrator{view.flow(), [this](const Announcement& a) { said.push_back(a); }};
};

TEST_F(NarratorTest, AFinishedGameOpenedSaysHowItEnded) {
  const Position end = SaveAWholeGame("/whole.txt");
  ASSERT_TRUE(view.OpenGame("/whole.txt"));
  platform.RunUntilSettled();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].kind, Kind::kResult);
  EXPECT_EQ(said[0].player, Judge(end).winner);
  EXPECT_EQ(said[0].toMove, 0);
  EXPECT_EQ(said[0].count1, end.Count(kPlayer1));
}

TEST_F(NarratorTest, AGameOpenedInItsMiddleSaysHowFarItWentAndWhoMoves) {
  platform.Files()["/line.txt"] = {'f', '5', 'd', '6', 'c', '3', '\n'};
  ASSERT_TRUE(view.OpenGame("/line.txt"));
  platform.RunUntilSettled();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].kind, Kind::kOpened);
  EXPECT_EQ(said[0].turned, 3);
  EXPECT_EQ(said[0].toMove, position().SideToMove());
  EXPECT_EQ(said[0].moves, view.flow().LastTurnMoves());
  ASSERT_FALSE(said[0].moves.empty());
  EXPECT_EQ(said[0].moves.back().placed, (Cell{2, 2}));
}

// A record that stops where a side must pass: the pass is told as the
// game opens.
TEST_F(NarratorTest, AGameOpenedWhereASideMustPassPassesFirst) {
  std::mt19937 rng(3);
  GameRecord record;
  Position p;
  for (bool found = false; !found;) {
    record.moves.clear();
    p = Position::Start(record.first);
    for (Outcome o = Judge(p); !o.Over() && !found; o = Judge(p)) {
      if (o.mustPass) {
        found = true;
        break;
      }
      const std::vector<Cell> cells = p.LegalCells();
      record.moves.push_back(cells[rng() % cells.size()]);
      p.Play(record.moves.back());
    }
  }
  const std::string text = WriteGameRecord(record);
  platform.Files()["/pass.txt"] = {text.begin(), text.end()};
  ASSERT_TRUE(view.OpenGame("/pass.txt"));
  platform.RunUntilSettled();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[1].kind, Kind::kPass);
  EXPECT_FALSE(said[1].inBox) << "no box tells a pass found as the game opens";
  EXPECT_EQ(said[1].player, p.SideToMove());
  EXPECT_EQ(said[1].toMove, Opponent(p.SideToMove()));
  EXPECT_EQ(position().SideToMove(), Opponent(p.SideToMove()));
}

TEST_F(NarratorTest, UndoFromTheEndNamesWhoMovesAndRedoToItTheWinner) {
  const Position end = SaveAWholeGame("/whole.txt");
  ASSERT_TRUE(view.OpenGame("/whole.txt"));
  said.clear();
  view.Undo();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].kind, Kind::kRestored);
  EXPECT_NE(said[0].toMove, 0);
  view.Redo();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[1].kind, Kind::kRestored);
  EXPECT_EQ(said[1].toMove, 0);
  EXPECT_EQ(said[1].winner, Judge(end).winner);
  EXPECT_EQ(said[1].turned, static_cast<int>(view.flow().MovesShown().size()));
}

// Undo takes back the player's move with the computer's reply, redo plays
// both again: each names them in the order they were played.
TEST_F(NarratorTest, UndoAndRedoNameTheMovesInTheOrderPlayed) {
  Start(false);
  Click(position().LegalCells().front());
  const std::vector<MoveResult> turn = view.flow().LastTurnMoves();
  ASSERT_EQ(turn.size(), 2u);
  said.clear();
  ASSERT_TRUE(view.Undo());
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].kind, Kind::kRestored);
  EXPECT_TRUE(said[0].undone);
  EXPECT_EQ(said[0].moves, turn);
  EXPECT_EQ(said[0].turned, 0);
  ASSERT_TRUE(view.Redo());
  ASSERT_EQ(said.size(), 2u);
  EXPECT_FALSE(said[1].undone);
  EXPECT_EQ(said[1].moves, turn);
  EXPECT_EQ(said[1].turned, 2);
}

// The player's counts wait for the computer's reply, which tells them;
// the reply's own are said.
TEST_F(NarratorTest, ThePlayersCountsWaitForTheReply) {
  Start(false);
  said.clear();
  Click(position().LegalCells().front());
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].player, kPlayer1);
  EXPECT_TRUE(said[0].countsFollow);
  EXPECT_EQ(said[1].player, kPlayer2);
  EXPECT_FALSE(said[1].countsFollow);
}

// A pass in play is answered in its box, the end asks about a new game:
// the boxes tell them, and the move before them leaves the counts to them.
TEST_F(NarratorTest, APassAndTheEndInPlayShowInABox) {
  Start(true);
  // Player 1's D1 leaves player 2 (B8) without a move; C8 then ends it.
  SetPosition({"122.....",  //
               "........",  //
               "........",  //
               "........",  //
               "........",  //
               "........",  //
               "........",  //
               "12......"},
              kPlayer1);
  said.clear();
  Click(3, 0);
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].kind, Kind::kMove);
  EXPECT_TRUE(said[0].countsFollow);
  EXPECT_EQ(said[1].kind, Kind::kPass);
  EXPECT_EQ(said[1].player, kPlayer2);
  EXPECT_TRUE(said[1].inBox);
  Click(2, 7);
  ASSERT_EQ(said.size(), 4u);
  EXPECT_TRUE(said[2].countsFollow);
  EXPECT_EQ(said[3].kind, Kind::kResult);
  EXPECT_TRUE(said[3].inBox);
}

TEST_F(NarratorTest, AHintIsSaidAlone) {
  Start(true);
  said.clear();
  view.SuggestMove();
  platform.RunUntilSettled();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].kind, Kind::kSuggestion);
  EXPECT_TRUE(position().IsLegal(said[0].cell));
}

}  // namespace
}  // namespace soribe::testing
