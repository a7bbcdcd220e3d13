// Games for measuring the search: the computer at a given level as player
// 2 against weaker opponents, from a fixed seed, so that every run sees
// the same positions.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/state.h"

namespace soribe::bench {

// Plays `games` whole games at `level` from `seed`; calls `search` for each
// computer move with the position set up for the search, and plays the
// move code it returns.
void PlayGames(int level, int games, std::uint32_t seed,
               const std::function<int(GameState&)>& search);

// The positions of those games where the computer was to move.
std::vector<GameState> ComputerPositions(int level, int games, std::uint32_t seed);

}  // namespace soribe::bench
