// The computer player's choices around the search: how deep it looks, how
// many progress steps a search takes, and its opening.
#pragma once

#include "game/position.h"
#include "game/search.h"

namespace soribe {

inline constexpr Cell kOpenings[4] = {{3, 2}, {2, 3}, {5, 4}, {4, 5}};
inline constexpr int kOpeningDiscs = 4;

// The depth for the next computer move: one more from 48 discs on, capped
// at 67 minus the discs on the board.
int ScheduleDepth(int depth, int discs);

// The progress steps of a search from `position`: the legal moves of the
// side to move plus, for each, the other player's replies.
int CountProgress(const Position& position);

// The computer's cell: with only the four centre discs down, the opening
// picked by `random` (the runtime generator's next value), otherwise the
// search's choice.
Cell ChooseMove(const Position& position, int depth, int random, const SearchControl& control = {});

}  // namespace soribe
