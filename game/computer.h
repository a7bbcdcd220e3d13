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

// m_nProgressTotal: the mover's legal moves plus, for each, the replies of
// the next player in rotation. Leaves board, counts and turn as they were.
void CountProgress(GameState& game);

// The move code of the computer's choice: a random opening when no disc
// has been played yet, otherwise the search.
int ChooseMove(GameState& game, std::int64_t* nodes = nullptr);

// Plays the computer's move for m_nTurn and returns its score. m_nTurn and
// m_nDiscs are left for the turn driver to advance.
int ComputerMove(GameState& game);

inline int CodeX(int code) { return code % 10; }
inline int CodeY(int code) { return code / 10; }
inline int MoveCode(int x, int y) { return 10 * y + x; }

}  // namespace soribe
