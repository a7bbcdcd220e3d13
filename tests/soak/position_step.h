// What took a position from one look at the game to the next: nothing, a
// new game, a pass or one move, each checked against the rules.
#pragma once

#include <string>

#include "game/cell.h"
#include "game/position.h"

namespace soribe::soak {

enum class StepKind { kNone, kNewGame, kPass, kMove };

struct PositionStep {
  StepKind kind = StepKind::kNone;
  Cell cell;              // the placed disc of a move
  int mover = 0;          // the player who moved or passed
  std::string violation;  // empty when the step keeps the rules
};

// Counts and disc total as the board has them, and every cell empty or a
// player's; empty when they are, otherwise what differs.
std::string Inconsistency(const Position& p);

// `before` and `now` are two looks at the game with at most one move or
// pass between them.
PositionStep ReadStep(const Position& before, const Position& now);

}  // namespace soribe::soak
