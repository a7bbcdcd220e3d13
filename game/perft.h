// Leaf counts of the game tree, the usual check of a move generator.
#pragma once

#include <cstdint>

#include "game/bitboard.h"

namespace soribe {

// Leaves `depth` plies below the position where `own` is to move. A pass
// counts as a ply; a position where neither side can move is a leaf.
std::uint64_t Perft(Bitboard own, Bitboard opp, int depth);

}  // namespace soribe
