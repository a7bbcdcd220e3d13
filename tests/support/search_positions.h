// Positions for checking the search: every position of seeded random games
// and of games the computer plays against a random opponent.
#pragma once

#include <random>
#include <vector>

#include "game/computer.h"
#include "game/outcome.h"
#include "game/position.h"
#include "game/search.h"

namespace soribe::testing {

// A position and the depth the computer searches there: its scheduled
// depth where it was to move, otherwise the level the game was played at.
struct GamePosition {
  Position position;
  int depth = 1;
};

// Passes when the player to move cannot, as the turn flow does; false
// when the game is over.
inline bool SettleTurn(Position& p) {
  const Outcome outcome = Judge(p);
  if (outcome.Over()) return false;
  if (outcome.mustPass) p.Pass();
  return true;
}

// One game; `computerLevel` 0 plays both sides at random, otherwise the
// computer plays player 2 at that level with its depth schedule. Every
// position where a player is to move is kept (the start position aside).
inline std::vector<GamePosition> PlayGame(std::mt19937& rng, int computerLevel) {
  std::vector<GamePosition> positions;
  int depth = computerLevel > 0 ? computerLevel : 1;
  Position p = Position::Start(1 + static_cast<int>(rng() % 2));
  while (SettleTurn(p)) {
    if (p.Discs() > 4) positions.push_back({p, depth});
    if (computerLevel > 0 && p.SideToMove() == kPlayer2 && p.Discs() > 4) {
      depth = ScheduleDepth(depth, p.Discs());
      positions.back().depth = depth;
      p.Play(Think(p, depth));
    } else {
      const std::vector<Cell> cells = p.LegalCells();
      p.Play(cells[rng() % cells.size()]);
    }
  }
  return positions;
}

}  // namespace soribe::testing
