// The saved-game record as text: what it reads, what it turns down and
// with which message, and that what it writes it reads back.
#include "game/game_record.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace soribe {

// Failures show the records in our coordinates.
void PrintTo(const Cell& move, std::ostream* out) { *out << "(" << move.x << "," << move.y << ")"; }

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as GameRecord and outside the unnamed one.
void PrintTo(const GameRecord& record, std::ostream* out) {
  *out << "{moves";
  // No separator is needed, because PrintTo puts each cell in its own brackets: (5,4)(3,5).
  for (const Cell& move : record.moves) PrintTo(move, out);
  *out << " computer " << record.computer << " level "
       << (record.level ? std::to_string(*record.level) : "none") << " first " << record.first
       << "}";
}

namespace {

// Shared by the parameterised suites below, so each case type needs a field called name.
// GoogleTest accepts only letters, digits and underscores here and wants names unique within an
// instantiation; a blank or a repeated name makes the suite fail at startup.
template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

// A common opening as other programs write it; from the usual start it
// leaves the first mover 6 discs and the other 8.
constexpr char kOpening[] = "f5d6c3d3c4f4f6f3e6e7";

// The opening on our board when player 2 moves first: as written.
const std::vector<Cell> kOpeningAsWritten = {{5, 4}, {3, 5}, {2, 2}, {3, 2}, {2, 3},
                                             {5, 3}, {5, 5}, {5, 2}, {4, 5}, {4, 6}};

// Takes the moves by value, so the caller's list stays as it was. Columns 0 to 7 map onto 7 to 0
// and rows stay: f5, held as (5, 4), becomes (2, 4), which is c5. Applying it twice gives the
// first list back.
std::vector<Cell> Mirrored(std::vector<Cell> moves) {
  for (Cell& move : moves) move.x = 7 - move.x;
  return moves;
}

// The computer, level and first fields keep their defaults, which the expected texts below show to
// be no computer, no level and player 2 first.
GameRecord PlainOpening() {
  GameRecord record;
  record.moves = kOpeningAsWritten;
  return record;
}

// A referee of its own, so that the record is judged by the rules and not
// by the code under test: our start position (player 1 on d4 and e5), then
// each move must turn a disc, a player without a move passing first. The
// counts of players 1 and 2, or nothing at the first illegal move.
class Referee {
 public:
  // Plays on board_ itself, so one Referee serves for one replay; the tests make a fresh one for
  // each record.
  std::optional<std::array<int, 2>> Replay(const GameRecord& record) {
    int mover = record.first;
    for (const Cell& move : record.moves) {
      // A record has no mark for a pass, so it is inferred here. The turn changes hands once at
      // most: if the other player cannot move either, Turn gives 0 on the next line and the replay
      // ends without counts.
      if (!HasMove(mover)) mover = 3 - mover;
      if (Turn(mover, move.x, move.y, true) == 0) return std::nullopt;
      mover = 3 - mover;
    }
    // Index 0 counts player 1 and index 1 player 2, hence cell - 1 below; empty cells are 0 and
    // are skipped first.
    std::array<int, 2> counts{};
    for (const auto& column : board_)
      for (int cell : column)
        if (cell != 0) ++counts[cell - 1];
    return counts;
  }

 private:
  // Tries every cell with apply false, so asking leaves the board alone.
  bool HasMove(int player) {
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y)
        if (Turn(player, x, y, false) != 0) return true;
    return false;
  }

  // Returns how many discs a move at (x, y) would turn, 0 meaning illegal, and changes the board
  // only when apply is true. The opponent is 3 - player, which swaps 1 and 2.
  int Turn(int player, int x, int y, bool apply) {
    if (board_[x][y] != 0) return 0;
    int turned = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // The direction (0, 0) needs no test of its own: it looks at the empty starting cell,
        // finds no opponent disc and leaves run at 0.
        int run = 0;
        int cx = x + dx;
        int cy = y + dy;
        for (; Inside(cx, cy) && board_[cx][cy] == 3 - player; cx += dx, cy += dy) ++run;
        // The walk stopped either off the board or on a cell that is not the opponent's. Inside
        // has to be asked before the board is indexed, and only a disc of the player's own closes
        // the line.
        if (run == 0 || !Inside(cx, cy) || board_[cx][cy] != player) continue;
        turned += run;
        // Turning discs while other directions are still to be looked at is harmless, since the
        // eight lines share only the starting cell.
        for (int i = 1; apply && i <= run; ++i) board_[x + i * dx][y + i * dy] = player;
      }
    }
    // The placed disc is not part of the returned number, and an illegal move places nothing.
    if (apply && turned != 0) board_[x][y] = player;
    return turned;
  }

  static bool Inside(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }

  // Indexed column first, board[x][y], like Cell. Every new Referee starts from this position:
  // player 1 on (3, 3) and (4, 4), player 2 on (3, 4) and (4, 3).
  std::array<std::array<int, 8>, 8> board_ = [] {
    std::array<std::array<int, 8>, 8> board{};
    board[3][3] = board[4][4] = 1;
    board[3][4] = board[4][3] = 2;
    return board;
  }();
};

TEST(GameRecordOpening, PlayerTwoFirstReadsTheNotationAsItIs) {
  const RecordReading reading = ParseGameRecord(kOpening);
  // A null error means the text was read; the checks below would say little about a record that
  // was refused.
  ASSERT_EQ(reading.error, nullptr);
  EXPECT_EQ(reading.record, PlainOpening());
  // The first mover has 6 discs, the other 8.
  EXPECT_EQ(Referee().Replay(reading.record), (std::array<int, 2>{8, 6}));
}

// The usual notation gives the first mover e4 and d5, which on our board belong to player 2. When
// player 1 begins, swapping the columns puts player 1's d4 and e5 where the notation expects them.
// So f5 is read as (2, 4), and the two disc counts change places.
TEST(GameRecordOpening, PlayerOneFirstReadsItMirrored) {
  const RecordReading reading = ParseGameRecord(std::string(kOpening) + "\n# soribe first 1\n");
  ASSERT_EQ(reading.error, nullptr);
  EXPECT_EQ(reading.record, (GameRecord{Mirrored(kOpeningAsWritten), 0, std::nullopt, 1}));
  EXPECT_EQ(Referee().Replay(reading.record), (std::array<int, 2>{6, 8}));
}

// Pairs a record with the exact text expected for it. The friend PrintTo keeps failure output to
// the case name instead of a dump of the struct.
struct WrittenCase {
  const char* name;
  GameRecord record;
  const char* text;
  friend void PrintTo(const WrittenCase& c, std::ostream* out) { *out << c.name; }
};

class GameRecordWritten : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(GameRecordWritten, IsTheNotationThenOurSettings) {
  EXPECT_EQ(WriteGameRecord(GetParam().record), GetParam().text);
}

// Records are given as moves, computer, level, first. The settings follow in the order computer,
// level, first; computer 0 is written as none, a missing level gets no line, and a game without
// moves gets no move line. With player 1 first, (0, 0) is written in column 7 - 0, so h1 and not
// a1. The corner lists are not playable games: writing does not judge moves by the rules.
INSTANTIATE_TEST_SUITE_P(
    Records, GameRecordWritten,
    ::testing::Values(
        WrittenCase{"NewTwoPlayerGame", {}, "# soribe computer none\n# soribe first 2\n"},
        WrittenCase{"TwoPlayers", PlainOpening(),
                    "f5d6c3d3c4f4f6f3e6e7\n# soribe computer none\n# soribe first 2\n"},
        WrittenCase{
            "PlayerOneFirstAgainstTheComputer",
            {Mirrored(kOpeningAsWritten), 2, 3, 1},
            "f5d6c3d3c4f4f6f3e6e7\n# soribe computer 2\n# soribe level 3\n# soribe first 1\n"},
        WrittenCase{"CornersMirrored",
                    {{{0, 0}, {7, 0}, {0, 7}, {7, 7}}, 1, 5, 1},
                    "h1a1h8a8\n# soribe computer 1\n# soribe level 5\n# soribe first 1\n"},
        WrittenCase{"CornersAsTheyAre",
                    {{{0, 0}, {7, 0}, {0, 7}, {7, 7}}, 0, 1, 2},
                    "a1h1a8h8\n# soribe computer none\n# soribe level 1\n# soribe first 2\n"}),
    CaseName<WrittenCase>);

// Every cell but the centre, in order: the longest game.
std::vector<Cell> WholeBoard() {
  std::vector<Cell> moves;
  // Rows are the outer loop, so a1 to h1 come before a2. Only cells with both coordinates 3 or 4
  // are left out: (3, 0) stays, (3, 4) goes, and 64 - 4 = 60 moves remain.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x != 3 && x != 4) || (y != 3 && y != 4)) moves.push_back({x, y});
  return moves;
}

struct RoundTripCase {
  const char* name;
  GameRecord record;
  friend void PrintTo(const RoundTripCase& c, std::ostream* out) { *out << c.name; }
};

class GameRecordRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// A mistake made alike in writing and reading, such as mirroring for the wrong player, would
// cancel out here. The suites with literal texts are what pin the format down.
TEST_P(GameRecordRoundTrip, ReadsBackWhatItWrote) {
  const RecordReading reading = ParseGameRecord(WriteGameRecord(GetParam().record));
  EXPECT_EQ(reading.error, nullptr);
  EXPECT_EQ(reading.record, GetParam().record);
}

// Together the cases cover each level from 1 to 5 and none, each value of computer, and both first
// players with and without moves.
INSTANTIATE_TEST_SUITE_P(
    Records, GameRecordRoundTrip,
    ::testing::Values(RoundTripCase{"NewTwoPlayerGame", {}},
                      RoundTripCase{"NewOnePlayerGame", {{}, 2, 4, 1}},
                      RoundTripCase{"TwoPlayersPlayerTwoFirst", PlainOpening()},
                      RoundTripCase{"TwoPlayersPlayerOneFirst",
                                    {Mirrored(kOpeningAsWritten), 0, std::nullopt, 1}},
                      RoundTripCase{"OnePlayerMirrored", {Mirrored(kOpeningAsWritten), 2, 3, 1}},
                      RoundTripCase{"OnePlayerAsWritten", {kOpeningAsWritten, 2, 5, 2}},
                      RoundTripCase{"ComputerIsPlayerOne", {kOpeningAsWritten, 1, 1, 2}},
                      RoundTripCase{"WholeBoardMirrored", {WholeBoard(), 2, 2, 1}},
                      RoundTripCase{"WholeBoardAsWritten", {WholeBoard(), 0, std::nullopt, 2}}),
    CaseName<RoundTripCase>);

// Several texts may stand for one record: letter case, blanks, line breaks and foreign comments
// must leave no trace in it.
struct AcceptedCase {
  const char* name;
  std::string text;
  GameRecord record;
  friend void PrintTo(const AcceptedCase& c, std::ostream* out) { *out << c.name; }
};

class GameRecordAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(GameRecordAccepted, ReadsTheRecord) {
  const RecordReading reading = ParseGameRecord(GetParam().text);
  EXPECT_EQ(reading.error, nullptr);
  EXPECT_EQ(reading.record, GetParam().record);
}

// The byte order mark is a separate literal because a hex escape takes in every hex digit that
// follows, and the f and 5 of the first move are such digits. The word soriben is not soribe, so
// its level 9 is an ordinary comment and no bad setting. Settings may come before the moves they
// affect: first 1 still mirrors the cells read later. A single setting without moves is enough for
// a record, the other fields keeping their defaults.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameRecordAccepted,
    ::testing::Values(
        AcceptedCase{"TrailingNewline", "f5d6c3d3c4f4f6f3e6e7\n", PlainOpening()},
        AcceptedCase{"UpperCase", "F5D6C3D3C4F4F6F3E6E7", PlainOpening()},
        AcceptedCase{"MixedCaseWithCrLf", "F5d6C3d3c4F4f6f3E6e7\r\n", PlainOpening()},
        AcceptedCase{"SpacedOverLines", "f5 d6 c3 d3\n\tc4 f4 f6\n\nf3 e6   e7\n", PlainOpening()},
        AcceptedCase{"ByteOrderMark",
                     "\xEF\xBB\xBF"
                     "f5d6c3d3c4f4f6f3e6e7",
                     PlainOpening()},
        AcceptedCase{"OtherComments", "# 黒が先手\nf5d6c3d3c4f4f6f3e6e7\n#\n  # soriben level 9\n",
                     PlainOpening()},
        AcceptedCase{"SettingsFirstLooselySpaced",
                     "#soribe first  1\n\t# soribe level\t2 \r\n# soribe computer 2\n"
                     "f5d6c3d3c4f4f6f3e6e7",
                     {Mirrored(kOpeningAsWritten), 2, 2, 1}},
        AcceptedCase{"SettingsOnly", "# soribe level 4\n", {{}, 0, 4, 2}},
        AcceptedCase{"ComputerByDigit", "# soribe computer 1\n", {{}, 1, std::nullopt, 2}}),
    CaseName<AcceptedCase>);

// 61 cells: one more than the board has room for.
std::string SixtyOneMoves() {
  std::string text;
  // The same cell over and over will do, because reading counts the moves without asking whether
  // they can be played.
  for (int i = 0; i < 61; ++i) text += "a1";
  return text;
}

// The error is compared as a pointer, not by its characters, so ParseGameRecord has to hand back
// the very constant named in the case.
struct RejectedCase {
  const char* name;
  std::string text;
  const char* error;
  friend void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.name; }
};

class GameRecordRejected : public ::testing::TestWithParam<RejectedCase> {};

TEST_P(GameRecordRejected, SaysWhyAndGivesNoRecord) {
  const RecordReading reading = ParseGameRecord(GetParam().text);
  EXPECT_EQ(reading.error, GetParam().error);
  // Moves read before the fault must not leak out: f5-d6 starts with a good cell, yet the record
  // is the default one.
  EXPECT_EQ(reading.record, GameRecord{});
}

// The NUL case passes its length, 5, since a string built from the bare literal would end after
// f5. Text that is not well-formed UTF-8 is refused even inside a comment. A letter and a number
// outside the board give kRecordOffBoard, so a10 is not taken as a1 with a 0 left over, while a
// lone letter or a digit in front is unreadable. Settings are strict: 03 is no level, computer 0
// must be written as none, and a repeated setting is refused even when both values agree.
INSTANTIATE_TEST_SUITE_P(
    Texts, GameRecordRejected,
    ::testing::Values(RejectedCase{"Empty", "", kRecordEmpty},
                      RejectedCase{"BlanksOnly", " \n\t\r\n", kRecordEmpty},
                      RejectedCase{"CommentsOnly", "# a note\n#\n", kRecordEmpty},
                      RejectedCase{"NulByte", std::string("f5\0d6", 5), kRecordNotText},
                      RejectedCase{"PictureHeader", "\x89PNG\r\n\x1A\n", kRecordNotText},
                      RejectedCase{"EscapeSequence", "f5\x1B[0m", kRecordNotText},
                      RejectedCase{"Delete", "f5\x7F", kRecordNotText},
                      RejectedCase{"CutCharacter", "f5 # \xE9\xBB", kRecordNotText},
                      RejectedCase{"OverlongSlash", "# \xC0\xAF", kRecordNotText},
                      RejectedCase{"Surrogate", "# \xED\xA0\x80", kRecordNotText},
                      RejectedCase{"PastUnicode", "# \xF4\x90\x80\x80", kRecordNotText},
                      RejectedCase{"C1Control", "# \xC2\x85", kRecordNotText},
                      RejectedCase{"PassWord", "f5 pass d6", kRecordUnreadable},
                      RejectedCase{"Dashes", "f5-d6", kRecordUnreadable},
                      RejectedCase{"ColumnWithoutRow", "f5d", kRecordUnreadable},
                      RejectedCase{"RowFirst", "5f", kRecordUnreadable},
                      RejectedCase{"CommentAfterMoves", "f5d6 # ours", kRecordUnreadable},
                      RejectedCase{"FullWidth", "ｆ５", kRecordUnreadable},
                      RejectedCase{"ColumnI", "f5i3", kRecordOffBoard},
                      RejectedCase{"Row9", "f5a9", kRecordOffBoard},
                      RejectedCase{"Row0", "f5h0", kRecordOffBoard},
                      RejectedCase{"Row10", "f5a10", kRecordOffBoard},
                      RejectedCase{"SixtyOneMoves", SixtyOneMoves(), kRecordTooLong},
                      RejectedCase{"UnknownSetting", "f5\n# soribe colour 2", kRecordBadSetting},
                      RejectedCase{"Level0", "# soribe level 0", kRecordBadSetting},
                      RejectedCase{"Level6", "# soribe level 6", kRecordBadSetting},
                      RejectedCase{"LevelTwoDigits", "# soribe level 03", kRecordBadSetting},
                      RejectedCase{"LevelNone", "# soribe level none", kRecordBadSetting},
                      RejectedCase{"Computer3", "# soribe computer 3", kRecordBadSetting},
                      RejectedCase{"ComputerZero", "# soribe computer 0", kRecordBadSetting},
                      RejectedCase{"First0", "# soribe first 0", kRecordBadSetting},
                      RejectedCase{"First3", "# soribe first 3", kRecordBadSetting},
                      RejectedCase{"NoValue", "# soribe level", kRecordBadSetting},
                      RejectedCase{"TwoValues", "# soribe level 3 4", kRecordBadSetting},
                      RejectedCase{"Twice", "# soribe first 1\n# soribe first 1",
                                   kRecordBadSetting}),
    CaseName<RejectedCase>);

TEST(GameRecordSize, TakesTheLimitAndNotOneByteMore) {
  std::string text = std::string(kOpening) + "\n# soribe first 2\n";
  // Trailing blanks do not alter the record, so padding changes nothing but the length. This
  // relies on the limit being longer than the text so far; a shorter one would cut the text
  // instead.
  text.resize(kMaxRecordBytes, ' ');
  EXPECT_EQ(ParseGameRecord(text).error, nullptr);
  text += ' ';
  EXPECT_EQ(ParseGameRecord(text).error, kRecordTooLarge);
}

TEST(GameRecordSize, TakesSixtyMoves) {
  // Dropping the first two characters removes one a1 and leaves 60 moves, the most that are
  // accepted.
  const RecordReading reading = ParseGameRecord(SixtyOneMoves().substr(2));
  EXPECT_EQ(reading.error, nullptr);
  EXPECT_EQ(reading.record.moves.size(), kMaxRecordMoves);
}

}  // namespace
}  // namespace soribe
