// Saved games: the game so far written as a record and opened again in its
// mode, a record of another program's opened as a game, and files that are
// no record turned down with one message that changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "game/game_record.h"
#include "game/outcome.h"
#include "game/record_replay.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The messages as the player reads them, written out here.
constexpr char kCannotOpen[] = "ファイルを開くことができません。";
constexpr char kTooLarge[] = "棋譜にしては大きすぎるファイルです。";
constexpr char kNotText[] = "テキストファイルではありません。";
constexpr char kUnreadable[] = "棋譜として読めないところがあります。";
constexpr char kOffBoard[] = "盤にないマスが書かれています。";
constexpr char kIllegalMove[] = "棋譜に打てない手があります。";

class SavedGameTest : public PlayTest {
 protected:
  void Put(const std::string& file, const std::string& text) {
    platform.Files()[file] = Bytes(text);
  }
  // Opens the file and lets the computer reply when it is to move.
  bool Open(const std::string& file) {
    const bool opened = view.OpenGame(file);
    platform.RunUntilSettled();
    return opened;
  }
  // A one-player game at level 1 with a few moves of the player's.
  void PlaySomeMoves(int moves) {
    Start(false);
    for (int i = 0; i < moves; ++i) Click(position().LegalCells().back());
  }
};

TEST_F(SavedGameTest, TheCommonLineOpensAsATwoPlayerGameOfFourteenDiscs) {
  Put("/games/line.txt", "f5d6c3d3c4f4f6f3e6e7\n");
  ASSERT_TRUE(Open("/games/line.txt"));
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(view.flow().TwoPlayer());
  EXPECT_EQ(view.flow().phase(), GamePhase::kPlaying);
  EXPECT_EQ(position().Discs(), 14);
  EXPECT_EQ(position().Count(kPlayer1), 8);
  EXPECT_EQ(position().Count(kPlayer2), 6);
  // Player 2 began: ten moves later it is to move again.
  EXPECT_EQ(position().SideToMove(), kPlayer2);
  ExpectConsistent(position());
  EXPECT_TRUE(ShownAsRepainted());
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
  // Its moves can be taken back one by one, to the start.
  for (int i = 0; i < 10; ++i) view.Undo();
  EXPECT_EQ(position(), Position::Start(kPlayer2));
}

// The record replays by the rules to the position saved, and opens in a
// fresh window as the same game: mode, level, position and the moves to
// take back.
TEST_F(SavedGameTest, ASavedGameOpensAgainAsTheSameGame) {
  PlaySomeMoves(6);
  ASSERT_TRUE(view.SaveGame("/games/saved.txt"));
  const std::string text = Text(platform.Files()["/games/saved.txt"]);
  const RecordReading reading = ParseGameRecord(text);
  ASSERT_EQ(reading.error, nullptr) << text;
  EXPECT_EQ(reading.record.computer, kPlayer2);
  EXPECT_EQ(reading.record.level, 1);
  EXPECT_EQ(reading.record.first, kPlayer1);
  EXPECT_EQ(reading.record.moves.size(), 12u);
  const auto replayed = ReplayRecord(reading.record);
  ASSERT_TRUE(replayed);
  EXPECT_EQ(replayed->positions.back(), position());

  SettingValues level2 = kQuickSettings;
  level2[kLevel] = 2;
  platform.Files()[kSettingsFile] = EncodeSettings(level2);
  Game other(platform);
  ASSERT_EQ(other.flow().level(), 2);
  ASSERT_TRUE(other.OpenGame("/games/saved.txt"));
  EXPECT_EQ(other.flow().position(), position());
  EXPECT_FALSE(other.flow().TwoPlayer());
  EXPECT_EQ(other.flow().level(), 1);
  EXPECT_EQ(other.flow().depth(), view.flow().depth());
  view.Undo();
  other.Undo();
  EXPECT_EQ(other.flow().position(), position());
}

// A game opened again goes on at the depths the live game had: at each of
// the player's turns, taken back one by one from the end, the same depth
// as when it was played, also past 47 discs, where the search deepens.
TEST_F(SavedGameTest, AResumedGameSearchesAtTheDepthsOfTheLiveGame) {
  Start(false);
  std::vector<std::pair<Position, int>> turns{{position(), view.flow().depth()}};
  while (!Judge(position()).Over()) {
    Click(position().LegalCells().back());
    turns.emplace_back(position(), view.flow().depth());
  }
  ASSERT_GT(turns.back().first.Discs(), 56);
  ASSERT_GT(turns.back().second, 3) << "the search deepened near the end";
  ASSERT_TRUE(view.SaveGame("/games/whole.txt"));

  Game other(platform);
  ASSERT_TRUE(other.OpenGame("/games/whole.txt"));
  platform.RunUntilSettled();
  for (std::size_t k = turns.size(); k-- > 0;) {
    const int discs = turns[k].first.Discs();
    ASSERT_EQ(other.flow().position(), turns[k].first) << discs << " discs";
    EXPECT_EQ(other.flow().depth(), turns[k].second) << discs << " discs";
    if (k > 0) other.Undo();
  }
}

// A saved game where the computer is to move: it moves once the game is
// open, and the player has the turn.
TEST_F(SavedGameTest, TheComputerMovesWhenTheGameOpensOnItsTurn) {
  Put("/c.txt", "f5\n# soribe computer 2\n# soribe first 1\n");
  ASSERT_TRUE(Open("/c.txt"));
  EXPECT_EQ(position().Discs(), 6);
  EXPECT_EQ(position().SideToMove(), kPlayer1);
  EXPECT_EQ(platform.WaitCursorBegins(), 1);
}

// Our computer plays player 2: a record whose computer played player 1
// opens with the roles exchanged, the board mirrored.
TEST_F(SavedGameTest, ARecordWhoseComputerPlayedPlayer1OpensWithTheRolesExchanged) {
  const std::string text = "f5d6\n# soribe computer 1\n# soribe first 2\n";
  Put("/x.txt", text);
  ASSERT_TRUE(Open("/x.txt"));
  EXPECT_FALSE(view.flow().TwoPlayer());
  const Position recorded = ReplayRecord(ParseGameRecord(text).record)->positions.back();
  ASSERT_EQ(recorded.SideToMove(), kPlayer2);  // the recorded human's turn
  EXPECT_EQ(position().SideToMove(), kPlayer1);
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y) {
      const int owner = recorded.At(kBoardSize - 1 - x, y);
      EXPECT_EQ(position().At(x, y), owner == kEmpty ? kEmpty : Opponent(owner)) << x << "," << y;
    }
}

TEST_F(SavedGameTest, AFileThatIsNoGameGetsOneMessageAndChangesNothing) {
  struct Case {
    const char* name;
    std::optional<std::string> content;  // none: no such file
    const char* message;
  };
  const Case cases[] = {
      {"missing", std::nullopt, kCannotOpen},
      {"random bytes", std::string("\x93\x00\xff\x12\xc3\x28\x7f\x01", 8), kNotText},
      {"prose", "Dear diary, today I played.\n", kUnreadable},
      {"off the board", "f5d6i3\n", kOffBoard},
      {"too large", std::string(kMaxRecordBytes + 1, ' '), kTooLarge},
      {"an illegal move", "f5d6c3d3c4f4f6f3e6e7a1\n", kIllegalMove},
      {"a move after the pass that is not owed", "f5f5\n", kIllegalMove},
  };
  PlaySomeMoves(2);
  const Position before = position();
  const int depth = view.flow().depth();
  for (const Case& c : cases) {
    if (c.content) Put("/bad", *c.content);
    const std::size_t boxes = Boxes().size();
    EXPECT_FALSE(Open(c.content ? "/bad" : "/absent")) << c.name;
    EXPECT_EQ(BoxesFrom(boxes), (std::vector<Box>{{c.message, MessageButtons::kOk}})) << c.name;
    EXPECT_EQ(position(), before) << c.name;
    EXPECT_FALSE(view.flow().TwoPlayer()) << c.name;
    EXPECT_EQ(view.flow().depth(), depth) << c.name;
    EXPECT_TRUE(ShownAsRepainted()) << c.name;
  }
  // The moves of the game stay to be taken back.
  view.Undo();
  EXPECT_EQ(position().Discs(), 6);
}

TEST_F(SavedGameTest, AFailedSaveSaysSoAndWithoutAGameNothingIsWritten) {
  EXPECT_FALSE(view.SaveGame("/nothing.txt"));
  EXPECT_FALSE(platform.Files().contains("/nothing.txt"));
  EXPECT_TRUE(Boxes().empty());

  PlaySomeMoves(1);
  Put("/kept.txt", "f5\n");
  platform.SetWritesFail(true);
  const std::size_t boxes = Boxes().size();
  EXPECT_FALSE(view.SaveGame("/kept.txt"));
  EXPECT_EQ(BoxesFrom(boxes), (std::vector<Box>{{shown::kSaveFailed, MessageButtons::kOk}}));
  EXPECT_EQ(Text(platform.Files()["/kept.txt"]), "f5\n");
}

// The message says why, when the system told.
TEST_F(SavedGameTest, AFailedSaveSaysWhy) {
  const std::pair<FileError, const char*> cases[] = {
      {FileError::kOther, "ファイルを保存することができません。"},
      {FileError::kReadOnly,
       "ファイルを保存することができません。\nファイルかディスクが読み取り専用です。"},
      {FileError::kNotAFile,
       "ファイルを保存することができません。\nその名前はファイルではなくフォルダーなどのものです"
       "。"},
      {FileError::kDenied,
       "ファイルを保存することができません。\nこのフォルダーに書き込む権限がありません。"},
      {FileError::kNoFolder, "ファイルを保存することができません。\nフォルダーがありません。"},
      {FileError::kDiskFull, "ファイルを保存することができません。\nディスクがいっぱいです。"},
  };
  PlaySomeMoves(1);
  for (const auto& [error, text] : cases) {
    platform.SetWritesFail(true, error);
    const std::size_t boxes = Boxes().size();
    EXPECT_FALSE(view.SaveGame("/game.txt"));
    EXPECT_EQ(BoxesFrom(boxes), (std::vector<Box>{{text, MessageButtons::kOk}}));
  }
}

// Moves taken back are not saved: the record holds the game as shown.
TEST_F(SavedGameTest, TheGameIsSavedAsItIsShown) {
  Start(true);
  for (int i = 0; i < 3; ++i) Click(position().LegalCells().front());
  view.Undo();
  ASSERT_TRUE(view.SaveGame("/shown.txt"));
  const RecordReading reading = ParseGameRecord(Text(platform.Files()["/shown.txt"]));
  ASSERT_EQ(reading.error, nullptr);
  EXPECT_EQ(reading.record.moves.size(), 2u);
  EXPECT_EQ(reading.record.computer, 0);
  EXPECT_EQ(reading.record.level, std::nullopt);
  EXPECT_EQ(ReplayRecord(reading.record)->positions.back(), position());
}

}  // namespace
}  // namespace soribe::testing
