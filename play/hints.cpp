/*
 * Draws or erases markers on the legal cells, one blink phase per tick.
 */
#include "play/hints.h"

namespace soribe {

void Hints::Tick(BoardPainter& painter, const Position& position, bool twoPlayer,
                 const Settings& s) {
  if (!twoPlayer || s.playerHints[position.SideToMove() - 1] != 0) {
    const std::vector<Cell> cells = position.LegalCells();
    if (markersOff_)
      painter.DrawHints(cells);
    else
      painter.EraseHints(cells);
  }
  // Flips even for a player who sees no markers.
  markersOff_ = !markersOff_;
}

}  // namespace soribe
