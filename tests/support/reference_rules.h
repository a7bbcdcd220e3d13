// The rules as first written, disc by disc on the board: the yardstick for
// the position's bitboard rules. It shares no rule code with game/, only
// the score weights.
#pragma once

#include "game/cell.h"
#include "game/move_result.h"
#include "game/position.h"

namespace soribe::testing {

// As Position::Play: the side to move's disc at `cell`, its flips in
// direction order, nearest first, and the turn passed on. An illegal move
// changes nothing and returns score 0 and no flips.
MoveResult ReferencePlay(Position& position, Cell cell);

}  // namespace soribe::testing
