#include "render/board_painter.h"

#include <cstdio>
#include <utility>

#include "render/styles.h"
#include "res/sprite_sheets.h"

namespace soribe {

using namespace layout;

BoardPainter::BoardPainter(Platform& platform, const GameState& game, const Settings& settings)
    : m_platform(platform), m_game(game), m_settings(settings), m_loadSheet(LoadBitmapResourceAt) {}

BoardPainter::BoardPainter(Platform& platform, const GameState& game, const Settings& settings,
                           SheetLoader load)
    : m_platform(platform),
      m_game(game),
      m_settings(settings),
      m_loadSheet([load = std::move(load)](int id, int) { return load(id); }) {}

void BoardPainter::PrepareSprites() {
  const int scale = m_platform.Window().Scale();
  soribe::PrepareSprites(m_sprites, BoardStyleOf(m_settings), DiscTypeOf(m_settings, 1),
                         DiscTypeOf(m_settings, 2), [&](int id) { return m_loadSheet(id, scale); });
}

// The platform erases and validates; all drawing is DrawBoard's.
void BoardPainter::OnPaint() { DrawBoard(); }

void BoardPainter::DrawBoard() {
  const bool playing = m_game.m_nPhase == kPhasePlaying;
  if (playing) {
    for (const Rect& r : kBlackFrame) Fill(r, kBlack);
    Fill(kProgressStrip, m_settings.m_bShowProgress ? kStripColor : kBlack);
  } else {
    Fill({0, 0, kClientWidth, kClientHeight}, kBlack);
  }
  if (!m_sprites.m_bSpritesReady || m_sprites.m_dcTiles.Scale() != m_platform.Window().Scale())
    PrepareSprites();
  if (!playing) return;

  const int style = BoardStyleOf(m_settings);
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y) {
      const int owner = m_game.m_nBoard[x][y];
      CopyTile(owner == 0 ? style : kPlayer1Tile - 1 + owner, CellLeft(x), CellTop(y));
    }
  DrawTurnIndicator();
  DrawScores();
}

void BoardPainter::DrawTurnIndicator() {
  CopyTile(kPlayer1Tile - 1 + m_game.m_nTurn, kTurnLeft, kTurnTop);
}

void BoardPainter::DrawScores() {
  const int k = PanelSlotStep(m_game.m_nPlayers);
  for (int i = 0; i < m_game.m_nPlayers; ++i) {
    CopyTile(kPlayer1Tile + i, kPanelTileLeft, kPanelTileTop + k * i);
    char text[16];
    std::snprintf(text, sizeof text, "%d", m_game.m_nCount[i]);
    // Cleared first, so that a shorter number leaves no trace of a longer one.
    Fill({kCountBox.l, kCountBox.t + k * i, kCountBox.r, kCountBox.b + k * i}, kBlack);
    m_platform.TextOut(m_platform.Window(), kCountBox.l, kCountBox.t + k * i, text, kCountFont,
                       kCountText, kCountBackground);
  }
}

// The one-pixel pen outlines the rectangle and the brush fills the inside.
void BoardPainter::DrawRect(int l, int t, int r, int b, int fillR, int fillG, int fillB, int penR,
                            int penG, int penB) {
  Surface& window = m_platform.Window();
  const Rgb pen = MakeRgb(penR, penG, penB);
  const Rgb fill = MakeRgb(fillR, fillG, fillB);
  window.ScaledFillRect(l, t, r, b, pen);
  if (fill != pen) window.ScaledFillRect(l + 1, t + 1, r - 1, b - 1, fill);
}

void BoardPainter::Fill(const Rect& r, Rgb colour) {
  DrawRect(r.l, r.t, r.r, r.b, RedOf(colour), GreenOf(colour), BlueOf(colour), RedOf(colour),
           GreenOf(colour), BlueOf(colour));
}

void BoardPainter::CopyTile(int tile, int x, int y) {
  m_platform.Window().ScaledBitBlt(x, y, kTileWidth, kTileHeight, m_sprites.m_dcTiles,
                                   kTileWidth * tile, 0, Rop::kSrcCopy);
}

void BoardPainter::CopyDisc(int discType, int x, int y) {
  m_platform.Window().ScaledBitBlt(x, y, kDiscWidth, kDiscHeight, m_sprites.m_dcDiscs,
                                   kDiscWidth * discType, 0, Rop::kSrcCopy);
}

}  // namespace soribe
