// The computer's minimax search over the move score: alpha-beta on
// bitboards, choosing exactly the cell that the full-width search without
// pruning would choose, and telling the same progress steps.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "game/cell.h"
#include "game/position.h"

namespace soribe {

// Search values.
inline constexpr int kInnerMaxStart = -100000;
inline constexpr int kInnerMinStart = 100000;
inline constexpr int kLeafStart = -1000;
inline constexpr int kPassValue = 200;  // -200 for the searcher, +200 for the other
inline constexpr int kOpponentFactor = -7;
inline constexpr int kProgressPly = 2;  // each position this deep is one progress step
// The search keeps one save slot per ply, plies 0 to 8, so deeper
// schedules are cut to nine.
inline constexpr int kMaxSearchPlies = 9;

constexpr int SearchPlies(int depth) { return depth < kMaxSearchPlies ? depth : kMaxSearchPlies; }

struct SearchControl {
  // Called once for every position two plies deep, searched or cut off.
  std::function<void()> progressStep;
  // Once set, the search ends at once with a meaningless answer.
  const std::atomic<bool>* stop = nullptr;
  // Counts the positions visited, when given.
  std::int64_t* nodes = nullptr;
};

// The cell the side to move chooses looking `depth` plies ahead; (0, 0)
// when it has no legal cell. Safe to run on any thread: it reads only its
// arguments.
Cell Think(const Position& position, int depth, const SearchControl& control = {});

// The value of a position `ply` plies below the root of a search by
// `searcher`, as that search sees it.
int NodeValue(const Position& position, int searcher, int ply, int depth,
              const SearchControl& control = {});

}  // namespace soribe
