// Games for measuring the search: the computer at a given level as player
// 2 against weaker opponents, from a fixed seed, so that every run sees
// the same positions.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/position.h"
#include "tests/support/search_positions.h"

namespace soribe::bench {

using testing::GamePosition;

// Plays `games` whole games at `level` from `seed`; calls `search` for each
// computer move with the position and the depth of its schedule, and plays
// the cell it returns.
void PlayGames(int level, int games, std::uint32_t seed,
               const std::function<Cell(const Position&, int depth)>& search);

// The positions of those games where the computer was to move, with the
// depth it searched at.
std::vector<GamePosition> ComputerPositions(int level, int games, std::uint32_t seed);

}  // namespace soribe::bench
