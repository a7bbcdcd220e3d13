// The text form of a position that the engine reads on standard input.
#pragma once

#include <istream>
#include <string>

#include "game/state.h"

namespace soribe::engine {

// 8 lines of 8 cells ('.', '1', '2'), line y first, then optional lines
// "turn N", "discs N", "count1 N", "count2 N". Fills board, turn, disc total
// and counts of `game`; returns an error message, empty when all is well.
std::string ReadPosition(std::istream& in, GameState& game);

}  // namespace soribe::engine
