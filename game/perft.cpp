#include "game/perft.h"

#include "game/bitboard_moves.h"

namespace soribe {

std::uint64_t Perft(Bitboard own, Bitboard opp, int depth) {
  if (depth == 0) return 1;
  const Bitboard moves = LegalMoves(own, opp);
  // One ply short of the leaves every move is a leaf: count them at once.
  if (depth == 1) return moves ? PopCount(moves) : 1;
  if (!moves) return LegalMoves(opp, own) ? Perft(opp, own, depth - 1) : 1;
  std::uint64_t leaves = 0;
  for (Bitboard left = moves; left; left &= left - 1) {
    const int index = LowestIndex(left);
    const Bitboard flips = Flips(index, own, opp);
    const Sides after = DiscsAfter(index, flips, own, opp);
    leaves += Perft(after.other, after.mover, depth - 1);
  }
  return leaves;
}

}  // namespace soribe
