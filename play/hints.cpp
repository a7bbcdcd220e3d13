#include "play/hints.h"

#include "game/move.h"
#include "render/layout.h"
#include "res/sprite_sheets.h"

namespace soribe {
namespace {

// In two-player mode each player chooses whether to see markers.
bool MarkersWanted(const GameState& g, const Settings& s) {
  const bool twoPlayer = g.m_bHuman[0] != 0 && g.m_bHuman[1] != 0;
  return !twoPlayer || s.m_bPlayerHint[g.m_nTurn - 1] != 0;
}

void DrawMarker(Surface& window, const GameState& g, const Settings& s, const Sprites& sprites,
                int x, int y) {
  window.BitBlt(layout::HintLeft(x), layout::HintTop(y), layout::kHintCopyWidth,
                layout::kHintCopyHeight, sprites.m_dcHint, kHintWidth * s.m_nStyle[g.m_nTurn], 0,
                Rop::kSrcCopy);
}

void EraseMarker(Surface& window, const Settings& s, const Sprites& sprites, int x, int y) {
  window.BitBlt(layout::CellLeft(x), layout::CellTop(y), layout::kCellWidth, layout::kCellHeight,
                sprites.m_dcTiles, layout::kCellWidth * s.m_nStyle[0], 0, Rop::kSrcCopy);
}

}  // namespace

void HintTick(Platform& platform, GameState& g, const Settings& s, const Sprites& sprites,
              std::uint8_t& blink) {
  Surface& window = platform.Window();
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      if (TryMove(g, x, y, 1, 0) == 0 || !MarkersWanted(g, s)) continue;
      if (blink == 1)
        DrawMarker(window, g, s, sprites, x, y);
      else
        EraseMarker(window, s, sprites, x, y);
    }
  }
  blink = blink == 1 ? 0 : 1;
}

}  // namespace soribe
