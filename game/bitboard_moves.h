// The move rules on bitboards. A disc may go on an empty cell from which,
// along at least one of the eight lines, an unbroken run of the other
// player's discs ends at one of the mover's own; those runs turn over.
// LegalMoves finds every such cell at once by shifts and masks, Flips the
// discs one move turns, ray by ray, and DiscsAfter makes the move.
#pragma once

#include <array>

#include "game/bitboard.h"

namespace soribe {

namespace bitboard_detail {

// The cells from `index` outwards in direction (dx, dy), the cell itself
// left out.
constexpr Bitboard Ray(int index, int dx, int dy) {
  Bitboard ray = 0;
  const Cell from = CellOfBit(index);
  for (Cell c{from.x + dx, from.y + dy}; OnBoard(c.x, c.y); c = {c.x + dx, c.y + dy})
    ray |= CellBit(c);
  return ray;
}

// Rays grouped by whether they run towards higher or lower bit indices.
struct Rays {
  Bitboard up[4];
  Bitboard down[4];
};

constexpr std::array<Rays, 64> MakeRays() {
  std::array<Rays, 64> rays{};
  for (int i = 0; i < 64; ++i) {
    rays[i] = {{Ray(i, 1, 0), Ray(i, 1, 1), Ray(i, 0, 1), Ray(i, 1, -1)},
               {Ray(i, -1, 0), Ray(i, -1, -1), Ray(i, 0, -1), Ray(i, -1, 1)}};
  }
  return rays;
}

inline constexpr std::array<Rays, 64> kRays = MakeRays();

// Empty cells reached from an own disc across an unbroken run of `mask`
// (opponent discs) by shifts of kShift: runs of up to six discs, found in
// four steps by doubling the shift.
template <int kShift>
inline Bitboard MovesAlong(Bitboard own, Bitboard mask, Bitboard empty) {
  auto step = [](Bitboard b) { return kShift > 0 ? b << kShift : b >> -kShift; };
  Bitboard run = mask & step(own);
  run |= mask & step(run);
  const Bitboard mask2 = mask & step(mask);
  run |= mask2 & step(step(run));
  run |= mask2 & step(step(run));
  return empty & step(run);
}

}  // namespace bitboard_detail

// Both players' discs after a move.
struct Sides {
  Bitboard mover;
  Bitboard other;
};

// Every cell where the player owning `own` may place a disc.
inline Bitboard LegalMoves(Bitboard own, Bitboard opp) {
  using bitboard_detail::MovesAlong;
  const Bitboard empty = ~(own | opp);
  const Bitboard inner = opp & kInnerRows;
  return MovesAlong<8>(own, opp, empty) | MovesAlong<-8>(own, opp, empty) |
         MovesAlong<1>(own, inner, empty) | MovesAlong<-1>(own, inner, empty) |
         MovesAlong<9>(own, inner, empty) | MovesAlong<-9>(own, inner, empty) |
         MovesAlong<7>(own, inner, empty) | MovesAlong<-7>(own, inner, empty);
}

// The discs of `opp` that a disc of `own` placed on the empty cell `index`
// flips; 0 when the move is illegal.
inline Bitboard Flips(int index, Bitboard own, Bitboard opp) {
  const bitboard_detail::Rays& rays = bitboard_detail::kRays[index];
  Bitboard flips = 0;
  for (Bitboard ray : rays.up) {
    // The nearest cell that is not an opponent disc closes the line when
    // it holds an own disc; everything before it is bracketed.
    const Bitboard open = ray & ~opp;
    const Bitboard closer = open & (0 - open);
    if (closer & own) flips |= (closer - 1) & ray;
  }
  for (Bitboard ray : rays.down) {
    const Bitboard open = ray & ~opp;
    const Bitboard closer = (Bitboard{1} << 63) >> std::countl_zero(open | 1);
    if (closer & own & ray) flips |= ray & (0 - (closer << 1));
  }
  return flips;
}

// The player owning `own` places a disc on `index` and turns `flips`.
constexpr Sides DiscsAfter(int index, Bitboard flips, Bitboard own, Bitboard opp) {
  return {own | flips | CellBit(index), opp & ~flips};
}

}  // namespace soribe
