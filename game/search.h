// The computer's minimax search over the move score: alpha-beta on
// bitboards, choosing exactly the cell that the full-width search of
// reference_search.h chooses and drawing the same progress steps.
#pragma once

#include <cstdint>

#include "game/state.h"

namespace soribe {

// Search values.
inline constexpr int kInnerMaxStart = -100000;
inline constexpr int kInnerMinStart = 100000;
inline constexpr int kLeafStart = -1000;
inline constexpr int kPassValue = 200;  // -200 for the searcher, +200 for the other
inline constexpr int kOpponentFactor = -7;
inline constexpr int kProgressPly = 2;  // nodes at this ply draw one progress step
inline constexpr int kMaxSearchPlies = kSaveSlots;

// Plies the search looks ahead for the current m_nDepth: the save slots
// hold nine plies, so deeper schedules are cut to nine.
inline int SearchPlies(const GameState& g) {
  return g.m_nDepth < kMaxSearchPlies ? g.m_nDepth : kMaxSearchPlies;
}

// At ply 0 (m_nPly = 0) the move code 10·y + x of the best cell; deeper,
// the value of the node. Board, counts, turn and ply are as on entry when
// it returns; with the progress bar on, every position two plies deep
// draws its step, searched or pruned. Adds the nodes it visits to *nodes
// when given.
int Think(GameState& game, std::int64_t* nodes = nullptr);

}  // namespace soribe
