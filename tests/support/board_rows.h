// Positions from eight rows of text, top row first: '.' empty, '1'
// player 1, '2' player 2, read as the engine reads a position, so that
// tests and engine share one parser of the text.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/position_text.h"
#include "game/position.h"

namespace soribe::testing {

using Rows = std::array<std::string, kBoardSize>;

// The engine's position text of the rows with `turn` to move.
template <class RowList>
std::string PositionText(const RowList& rows, int turn) {
  std::string text;
  for (const auto& row : rows) text += std::string(row) + "\n";
  return text + "turn " + std::to_string(turn) + "\n";
}

// Puts the rows and the player to move into `p`, the counts following the
// board; the parser's complaint, empty when there is none.
template <class RowList>
std::string ReadRows(const RowList& rows, int turn, Position& p) {
  return engine::ParsePosition(PositionText(rows, turn), p);
}

inline Position FromRows(const Rows& rows, int turn) {
  Position p;
  EXPECT_EQ(ReadRows(rows, turn, p), "") << PositionText(rows, turn);
  return p;
}

inline bool SameBoard(const Position& a, const Position& b) {
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

}  // namespace soribe::testing
