// Paints the board view: the whole view, the side panel, a played move with
// its flip ripple, and the progress bar above the board. Everything goes
// straight to the platform's window surface; there is no back buffer.
#pragma once

#include <vector>

#include "game/state.h"
#include "platform/platform.h"
#include "render/layout.h"
#include "render/sprite_preparation.h"
#include "render/sprites.h"
#include "res/resources.h"
#include "settings/settings.h"

namespace soribe {

class BoardPainter {
 public:
  // Draws at the scale of the platform's window, from the program's sheets
  // drawn for that scale.
  BoardPainter(Platform& platform, const GameState& game, const Settings& settings);
  // Draws from the sheets `load` supplies, which must match the window's
  // scale; tests pass their own.
  BoardPainter(Platform& platform, const GameState& game, const Settings& settings,
               SheetLoader load);

  // Rebuilds the sprites for m_nStyle[0..2] at the window's scale; the tile
  // sheet is loaded once for each scale.
  void PrepareSprites();

  // The whole view, as the paint handler draws it.
  void OnPaint();
  // Black outside a game; during one the board, turn indicator, progress
  // strip and side panel. Prepares the sprites at the first call, and again
  // when the window's scale has changed.
  void DrawBoard();
  // The tile of the player to move, above the board.
  void DrawTurnIndicator();
  // The side panel: each player's composite tile and disc count.
  void DrawScores();
  // A solid rectangle (l, t)–(r, b), right and bottom exclusive; each colour
  // component is taken modulo 256. The pen is one logical pixel wide.
  void DrawRect(int l, int t, int r, int b, int fillR, int fillG, int fillB, int penR, int penG,
                int penB);

  // The end of a move played with drawing: the placed disc, the flipped
  // discs (a ripple when animation is on) and the next player's tile in the
  // turn indicator.
  void DrawMove(const GameState& game, int x, int y);

  // The hint markers of the player to move on `cells`, and the board tile
  // that erases them again.
  void DrawHints(const std::vector<Cell>& cells);
  void EraseHints(const std::vector<Cell>& cells);

  // The progress bar area: the empty strip, or the full bar.
  void DrawProgressStrip(bool full);
  // The progress bar area after the setting changed during a game: the
  // empty strip when the bar is shown, black when it is not.
  void ShowProgressSetting();
  // Step `done` (from 0) of `total` has finished; never draws past the bar.
  void DrawProgressStep(int done, int total);

  const Sprites& sprites() const { return m_sprites; }

 private:
  void Fill(const layout::Rect& r, Rgb colour);
  void CopyTile(int tile, int x, int y);
  void CopyDisc(int discType, int x, int y);
  void DrawFlipFrame(int fromType, int toType, int f, int x, int y);
  void Ripple(const GameState& game);
  void WaitForNextPass();

  Platform& m_platform;
  const GameState& m_game;
  const Settings& m_settings;
  // Sheets by resource id and scale.
  std::function<Surface(int id, int scale)> m_loadSheet;
  Sprites m_sprites;
};

}  // namespace soribe
