#include "play/hints.h"

#include "game/move.h"

namespace soribe {
namespace {

// In two-player mode each player chooses whether to see markers.
bool MarkersWanted(const GameState& g, const Settings& s) {
  const bool twoPlayer = g.m_bHuman[0] != 0 && g.m_bHuman[1] != 0;
  return !twoPlayer || s.m_bPlayerHint[g.m_nTurn - 1] != 0;
}

}  // namespace

void HintTick(BoardPainter& painter, GameState& g, const Settings& s, std::uint8_t& markersOff) {
  if (MarkersWanted(g, s)) {
    const std::vector<Cell> cells = LegalCells(g);
    if (markersOff == 1)
      painter.DrawHints(cells);
    else
      painter.EraseHints(cells);
  }
  markersOff = markersOff == 1 ? 0 : 1;
}

}  // namespace soribe
