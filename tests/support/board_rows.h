// Builds a game state from eight rows of text, top row first:
// '.' empty, '1' player 1, '2' player 2.
#pragma once

#include <array>
#include <string>

#include "game/state.h"

namespace soribe::testing {

using Rows = std::array<std::string, 8>;

inline GameState FromRows(const Rows& rows, int turn) {
  GameState g;
  g.m_nCount[0] = g.m_nCount[1] = 0;
  for (int y = 0; y < kBoardSize; ++y) {
    for (int x = 0; x < kBoardSize; ++x) {
      const char c = rows[y][x];
      g.m_nBoard[x][y] = c == '.' ? 0 : c - '0';
      if (c != '.') ++g.m_nCount[c - '1'];
    }
  }
  g.m_nDiscs = g.m_nCount[0] + g.m_nCount[1];
  g.m_nTurn = turn;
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
