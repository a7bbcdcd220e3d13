// A saved game as text and back: the moves in the common reversi notation,
// then our own settings on lines that start with '#'. Reading checks the
// text only; whether the moves are legal is for the caller to find out by
// replaying them with the rules.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/cell.h"

namespace soribe {

struct GameRecord {
  // In the order played; a player without a move is passed over.
  std::vector<Cell> moves;
  // The computer's player, 1 or 2; 0 when two people play.
  int computer = 0;
  // 1 to 5; empty when the text does not say, so the player's own stays.
  std::optional<int> level;
  // The player who moved first, 1 or 2. Player 2 starts on d5 and e4, as
  // the notation's first mover does; for player 1 the columns are mirrored.
  int first = 2;

  bool OnePlayer() const { return computer != 0; }
  friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

inline constexpr std::size_t kMaxRecordBytes = 64 * 1024;
inline constexpr std::size_t kMaxRecordMoves = 60;
inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 5;

// Why a text is no record, as the player reads it.
inline constexpr char kRecordTooLarge[] = "棋譜にしては大きすぎるファイルです。";
inline constexpr char kRecordNotText[] = "テキストファイルではありません。";
inline constexpr char kRecordEmpty[] = "棋譜が書かれていません。";
inline constexpr char kRecordUnreadable[] = "棋譜として読めないところがあります。";
inline constexpr char kRecordOffBoard[] = "盤にないマスが書かれています。";
inline constexpr char kRecordTooLong[] = "手数が６０を超えています。";
inline constexpr char kRecordBadSetting[] = "棋譜の設定が正しくありません。";

struct RecordReading {
  GameRecord record;
  // Null when the text is a record; otherwise one of the texts above, and
  // the record is empty.
  const char* error = nullptr;
};

RecordReading ParseGameRecord(std::string_view text);

// The text that ParseGameRecord reads back as `record`, which holds cells
// on the board, at most kMaxRecordMoves of them, and settings in range.
std::string WriteGameRecord(const GameRecord& record);

}  // namespace soribe
