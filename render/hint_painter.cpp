// The blinking hint markers: drawn on the legal cells of the player to
// move, erased with the board tile.
#include "render/board_painter.h"
#include "render/styles.h"

namespace soribe {

using namespace layout;

void BoardPainter::DrawHints(const std::vector<Cell>& cells) {
  const int marker = DiscTypeOf(m_settings, m_game.m_nTurn);
  for (const Cell& c : cells)
    m_platform.Window().ScaledBitBlt(HintLeft(c.x), HintTop(c.y), kHintCopyWidth, kHintCopyHeight,
                                     m_sprites.m_dcHint, kHintWidth * marker, 0, Rop::kSrcCopy);
}

void BoardPainter::EraseHints(const std::vector<Cell>& cells) {
  const int style = BoardStyleOf(m_settings);
  for (const Cell& c : cells)
    m_platform.Window().ScaledBitBlt(CellLeft(c.x), CellTop(c.y), kCellWidth, kCellHeight,
                                     m_sprites.m_dcTiles, kCellWidth * style, 0, Rop::kSrcCopy);
}

}  // namespace soribe
