// The drawing step of a played move: placed disc, flipped discs, turn
// indicator.
#include <algorithm>

#include "render/board_painter.h"
#include "render/flip_animation.h"
#include "render/styles.h"
#include "res/sprite_sheets.h"

namespace soribe {
namespace {

int RecordedFlips(const GameState& game) { return std::clamp(game.m_nFlips, 0, kMaxFlips); }

int ToType(const GameState& game, const Settings& settings, int i) {
  const Cell cell = game.m_ptFlip[i];
  return DiscTypeOf(settings, game.m_nBoard[cell.x][cell.y]);
}

int FromType(const GameState& game, const Settings& settings, int i) {
  return DiscTypeOf(settings, game.m_nFlipFrom[i]);
}

}  // namespace

using namespace layout;

void BoardPainter::DrawMove(const GameState& game, int x, int y) {
  CopyDisc(DiscTypeOf(m_settings, game.m_nTurn), DiscLeft(x), DiscTop(y));
  if (m_settings.m_bAnimation && RecordedFlips(game) > 0) {
    Ripple(game);
  } else {
    for (int i = 0; i < RecordedFlips(game); ++i)
      CopyDisc(ToType(game, m_settings, i), DiscLeft(game.m_ptFlip[i].x),
               DiscTop(game.m_ptFlip[i].y));
  }
  // The turn has not been passed on yet: show the player after the mover.
  CopyTile(game.m_nTurn == 2 ? kPlayer1Tile : kPlayer2Tile, kTurnLeft, kTurnTop);
}

// Every flipped disc turns through frames 0–10 and then shows its final
// disc, one step per pass; discs further out along a line start later, so
// the turning runs outward from the placed disc.
void BoardPainter::Ripple(const GameState& game) {
  const int n = RecordedFlips(game);
  int counter[kMaxFlips];
  for (int i = 0; i < n; ++i) counter[i] = -kPassesPerDistance * game.m_nFlipDist[i];
  for (;;) {
    bool drew = false;
    for (int j = 0; j < n; ++j) {
      const int f = counter[j];
      if (f < 0 || f > kFinalDiscCounter) continue;
      if (!drew) WaitForNextPass();
      drew = true;
      const int x = DiscLeft(game.m_ptFlip[j].x);
      const int y = DiscTop(game.m_ptFlip[j].y);
      if (f == kFinalDiscCounter)
        CopyDisc(ToType(game, m_settings, j), x, y);
      else
        DrawFlipFrame(FromType(game, m_settings, j), ToType(game, m_settings, j), f, x, y);
    }
    for (int i = 0; i < n; ++i) ++counter[i];
    if (!drew) return;
  }
}

void BoardPainter::DrawFlipFrame(int fromType, int toType, int f, int x, int y) {
  const FlipFrames frames = FlipFramesFor(fromType, toType);
  if (frames.None()) return;
  m_platform.Window().ScaledBitBlt(x, y, kDiscWidth, kDiscHeight, m_sprites.m_dcFlip,
                                   kDiscWidth * frames.Column(f), kDiscHeight * frames.row,
                                   Rop::kSrcCopy);
}

// The pace of the ripple; nothing else is handled meanwhile.
void BoardPainter::WaitForNextPass() {
  const long until = m_platform.Clock() + kRipplePassMs;
  while (m_platform.Clock() < until) m_platform.WaitUntil(until);
}

}  // namespace soribe
