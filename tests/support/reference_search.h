// The computer's search as it was first written: every node probes all 64
// cells on a board of its own and nothing is pruned. Kept as the yardstick
// that the fast search must match move for move (tests and benchmark); it
// shares no rule code with game/, only the search's constants.
#pragma once

#include "game/cell.h"
#include "game/position.h"
#include "game/search.h"

namespace soribe::testing {

// As Think: the cell the side to move chooses, (0, 0) without a legal cell.
// Calls the progress step for every position two plies deep and counts
// every position visited.
Cell ReferenceThink(const Position& position, int depth, const SearchControl& control = {});

// As NodeValue: the value of a position `ply` plies below the root of a
// search by `searcher`.
int ReferenceNodeValue(const Position& position, int searcher, int ply, int depth,
                       const SearchControl& control = {});

}  // namespace soribe::testing
