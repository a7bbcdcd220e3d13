// The flip ripple: which frames of the flip sheet turn a disc from one
// colour to another, and the pace of the ripple.
#pragma once

#include <algorithm>

#include "game/move_result.h"

namespace soribe {

// A flipped disc shows frames 0–10 and then, at counter 11, its final disc.
inline constexpr int kFinalDiscCounter = 11;
// A disc one step further out along its line starts this many passes later.
inline constexpr int kPassesPerDistance = 5;
// Time before each pass of the ripple, in milliseconds.
inline constexpr int kRipplePassMs = 3;

// The passes of a move's ripple: until the flipped disc furthest out shows
// its final disc; none for a move that flipped nothing.
inline int RipplePasses(const MoveResult& move) {
  int passes = 0;
  for (const Flip& f : move.flips)
    passes = std::max(passes, kPassesPerDistance * f.distance + kFinalDiscCounter + 1);
  return passes;
}

// The flip-sheet row that turns one disc type into another, played forward
// (columns 0 to 10) or backward (10 to 0). Equal types have no row.
struct FlipFrames {
  int row = -1;
  bool forward = true;

  bool None() const { return row < 0; }
  // The sheet column of frame f, 0–10.
  int Column(int f) const;
};

FlipFrames FlipFramesFor(int fromType, int toType);

}  // namespace soribe
