// What one move did, for whoever shows it: the placed disc and the flipped
// ones in the order the ripple turns them.
#pragma once

#include <vector>

#include "game/cell.h"

namespace soribe {

struct Flip {
  Cell cell;
  int distance = 0;     // 0 for the disc next to the placed one
  int formerOwner = 0;  // the player whose disc it was
  friend bool operator==(const Flip&, const Flip&) = default;
};

struct MoveResult {
  Cell placed;
  int player = 0;           // the mover
  int score = 0;            // the move score; 0 when nothing was placed
  std::vector<Flip> flips;  // line by line in direction order, nearest first

  // A legal move turns at least one disc; an illegal one places nothing.
  bool Placed() const { return !flips.empty(); }
  friend bool operator==(const MoveResult&, const MoveResult&) = default;
};

}  // namespace soribe
