/*
 * Settles a game on the disc counts where it can, and generates moves only when neither a wipe-out
 * nor a full board has decided it.
 */
#include "game/outcome.h"

namespace soribe {
namespace {

int Leader(const Position& p) {
  if (p.Count(kPlayer1) == p.Count(kPlayer2)) return 0;
  return p.Count(kPlayer1) > p.Count(kPlayer2) ? kPlayer1 : kPlayer2;
}

}  // namespace

Outcome Judge(const Position& p) {
  for (int player : {kPlayer1, kPlayer2})
    if (p.Count(player) == 0) return {Ending::kWipeOut, Opponent(player)};
  if (p.Count(kPlayer1) + p.Count(kPlayer2) == kCells) return {Ending::kFullBoard, Leader(p)};
  const bool stuck1 = !p.CanMove(kPlayer1);
  const bool stuck2 = !p.CanMove(kPlayer2);
  if (stuck1 && stuck2) return {Ending::kNoMoves, Leader(p)};
  // At most one side is stuck here, so a side that must pass has an opponent who can move.
  return {Ending::kInPlay, 0, p.SideToMove() == kPlayer1 ? stuck1 : stuck2};
}

}  // namespace soribe
