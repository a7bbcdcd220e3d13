#include "game/computer.h"

#include "game/bitboard_moves.h"

namespace soribe {
namespace {

constexpr int kDeepenFrom = 47;    // the depth grows above this many discs
constexpr int kDepthCapBase = 67;  // ... up to 67 − discs

}  // namespace

int ScheduleDepth(int depth, int discs) {
  if (discs <= kDeepenFrom) return depth;
  return depth + 1 > kDepthCapBase - discs ? kDepthCapBase - discs : depth + 1;
}

// The other player replies whether or not it has discs left: the count
// does not skip anybody, unlike the search.
int CountProgress(const Position& p) {
  const Bitboard own = p.DiscsOf(p.SideToMove());
  const Bitboard opp = p.DiscsOf(Opponent(p.SideToMove()));
  int total = 0;
  for (Bitboard left = LegalMoves(own, opp); left; left &= left - 1) {
    const int index = LowestIndex(left);
    const Bitboard flips = Flips(index, own, opp);
    const Sides after = DiscsAfter(index, flips, own, opp);
    total += 1 + PopCount(LegalMoves(after.other, after.mover));
  }
  return total;
}

Cell ChooseMove(const Position& p, int depth, int random, const SearchControl& control) {
  if (p.Discs() == kOpeningDiscs) return kOpenings[random % 4];
  return Think(p, depth, control);
}

}  // namespace soribe
