// The computer's whole turn: depth schedule, opening or search, progress
// bar, wait cursor and the minimum thinking time, then its move.
#pragma once

#include <cstdint>

#include "game/state.h"

namespace soribe {

inline constexpr int kMinThinkMs = 300;
inline constexpr int kOpenings[4] = {23, 32, 45, 54};  // move codes
inline constexpr int kOpeningDiscs = 4;

// Raises m_nDepth by one from 48 discs on, capped at 67 − m_nDiscs.
void ScheduleDepth(GameState& game);

// The root of the computer's search: m_nTurn searches from ply 0, at the
// depth of the schedule.
void SetUpSearch(GameState& game);

// m_nProgressTotal: the mover's legal moves plus, for each, the replies of
// the next player in rotation. Leaves board, counts and turn as they were.
void CountProgress(GameState& game);

// The move code of the computer's choice: a random opening when no disc
// has been played yet, otherwise the search.
int ChooseMove(GameState& game, std::int64_t* nodes = nullptr);

// Plays the computer's move for m_nTurn and returns its score. m_nTurn and
// m_nDiscs are left as they were (PlayComputerTurn moves them on).
int ComputerMove(GameState& game);

}  // namespace soribe
