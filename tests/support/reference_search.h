// The computer's search as it was first written: every node probes all 64
// cells with TryMove and nothing is pruned. Kept as the yardstick that the
// fast search must match move for move (tests and benchmark).
#pragma once

#include <cstdint>

#include "game/state.h"

namespace soribe {

// Same contract as Think: at m_nPly = 0 the move code of the best cell,
// deeper the value of the node; board, counts, turn and ply as on entry.
int ReferenceThink(GameState& game, std::int64_t* nodes = nullptr);

}  // namespace soribe
