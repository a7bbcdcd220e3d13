// Positions for checking the search: every position of seeded random games
// and of games the computer plays against a random opponent.
#pragma once

#include <random>
#include <vector>

#include "game/computer.h"
#include "game/move.h"
#include "game/move_code.h"
#include "game/search.h"
#include "game/state.h"
#include "game/turn.h"

namespace soribe::testing {

// Passes when the player to move cannot, as the turn driver does; false
// when neither player can move (the game is over).
inline bool SettleTurn(GameState& g) {
  if (!CannotMove(g)) return true;
  g.m_nTurn = 3 - g.m_nTurn;
  return !CannotMove(g);
}

// One game; `computerLevel` 0 plays both sides at random, otherwise the
// computer plays player 2 at that level with its depth schedule. Every
// position where a player is to move is kept (the start position aside).
inline std::vector<GameState> PlayGame(std::mt19937& rng, int computerLevel) {
  std::vector<GameState> positions;
  GameState g;
  g.m_nLevel = computerLevel > 0 ? computerLevel : 1;
  g.NewGame();
  g.m_nTurn = 1 + static_cast<int>(rng() % 2);
  while (SettleTurn(g)) {
    if (g.m_nDiscs > 4) positions.push_back(g);
    if (computerLevel > 0 && g.m_nTurn == 2 && g.m_nDiscs > 4) {
      SetUpSearch(g);
      positions.back().m_nDepth = g.m_nDepth;
      const int code = Think(g);
      PlayMove(g, CodeX(code), CodeY(code));
    } else {
      const std::vector<Cell> cells = LegalCells(g);
      const Cell c = cells[rng() % cells.size()];
      PlayMove(g, c.x, c.y);
    }
  }
  return positions;
}

}  // namespace soribe::testing
