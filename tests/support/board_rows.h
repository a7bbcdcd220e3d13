// Builds a game state from eight rows of text, top row first:
// '.' empty, '1' player 1, '2' player 2.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/position.h"
#include "game/state.h"

namespace soribe::testing {

using Rows = std::array<std::string, 8>;

// Read as the engine reads a position, so tests and engine share one
// parser of the text.
inline GameState FromRows(const Rows& rows, int turn) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  text += "turn " + std::to_string(turn) + "\n";
  GameState g;
  const std::string error = engine::ParsePosition(text, g);
  EXPECT_EQ(error, "") << text;
  return g;
}

inline GameState StartPosition(int turn) {
  GameState g;
  g.NewGame();
  g.m_nTurn = turn;
  return g;
}

inline bool SameBoard(const GameState& a, const GameState& b) {
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (a.m_nBoard[x][y] != b.m_nBoard[x][y]) return false;
  return true;
}

}  // namespace soribe::testing
