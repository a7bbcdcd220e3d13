// A turn as the game plays it, for the turn driver, the engine, the
// benchmarks and the tests alike: the move placed and drawn, the disc total
// raised, the turn passed on.
#pragma once

#include "game/state.h"

namespace soribe {

// m_nTurn's move at (x, y), drawn through the hooks; then m_nDiscs and the
// turn move on. Returns the move score; an illegal move (0) changes nothing.
int PlayMove(GameState& game, int x, int y);

// The computer's whole turn (ComputerMove), then the turn passes on, and
// m_nDiscs grows when a disc was placed. Returns the move score.
int PlayComputerTurn(GameState& game);

}  // namespace soribe
