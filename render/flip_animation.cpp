#include "render/flip_animation.h"

#include "res/sprite_sheets.h"

namespace soribe {

int FlipFrames::Column(int f) const { return forward ? f : kFlipFrames - 1 - f; }

// Each unordered pair of distinct types has one row, drawn from its first
// colour to its second; the other way round plays it backward.
FlipFrames FlipFramesFor(int fromType, int toType) {
  for (int r = 0; r < kFlipRows; ++r) {
    const FlipRow& row = kFlipRowColours[r];
    if (row.first == fromType && row.second == toType) return {r, true};
    if (row.first == toType && row.second == fromType) return {r, false};
  }
  return {};
}

}  // namespace soribe
