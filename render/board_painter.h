// Paints the board view: the whole view, the side panel, a played move and
// the passes of its flip ripple, and the progress bar above the board.
// Everything goes to the platform's window surface, which the screen shows.
#pragma once

#include <vector>

#include "game/game_phase.h"
#include "game/move_result.h"
#include "game/position.h"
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
  // Paints `position` while `phase` says a game is in play.
  BoardPainter(Platform& platform, const Position& position, const GamePhase& phase,
               const Settings& settings);
  // Draws from the sheets `load` supplies, which must match the window's
  // scale; tests pass their own.
  BoardPainter(Platform& platform, const Position& position, const GamePhase& phase,
               const Settings& settings, SheetLoader load);

  // Rebuilds the sprites for styles[0..2] at the window's scale; the tile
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
  // A played move as it starts: the placed disc and, without animation,
  // the flipped discs in their final colour. The ripple draws them
  // otherwise, one pass at a time.
  void DrawMoveStart(const MoveResult& move);
  // A flipped disc `pass` passes into its turn: frames 0–10, then the final
  // disc; nothing before or after.
  void DrawFlipPass(const MoveResult& move, const Flip& flip, int pass);
  // A played move as it ends: the turn indicator shows the mover's
  // opponent.
  void DrawMoveEnd(const MoveResult& move);

  // The hint markers of the player to move on `cells`, and the board tile
  // that erases them again.
  void DrawHints(const std::vector<Cell>& cells);
  void EraseHints(const std::vector<Cell>& cells);

  // The last move's marker on its disc, and the disc of `owner` without it.
  void DrawLastMoveMarker(Cell cell);
  void EraseLastMoveMarker(Cell cell, int owner);
  // The frame of a suggested move on its empty cell, and the board tile
  // without it.
  void DrawSuggestion(Cell cell);
  void EraseSuggestion(Cell cell) { EraseHints({cell}); }

  // The progress bar area: the empty strip, or the full bar.
  void DrawProgressStrip(bool full);
  // The progress bar area after the setting changed during a game: the
  // empty strip when the bar is shown, black when it is not.
  void ShowProgressSetting();
  // Step `done` (from 0) of `total` has finished; never draws past the bar.
  void DrawProgressStep(int done, int total);

  const Sprites& sprites() const { return sprites_; }

 private:
  void Fill(const layout::Rect& r, Rgb colour);
  // The outline of `r`, `width` pixels wide, inside it.
  void Frame(const layout::Rect& r, int width, Rgb colour);
  // A solid rectangle whose one-pixel outline is in the pen's colour.
  void DrawRect(const layout::Rect& r, Rgb fill, Rgb pen);
  void CopyTile(int tile, int x, int y);
  void CopyDisc(int discType, int x, int y);
  void DrawFlipFrame(int fromType, int toType, int f, int x, int y);

  Platform& platform_;
  const Position& position_;
  const GamePhase& phase_;
  const Settings& settings_;
  // Sheets by resource id and scale.
  std::function<Surface(int id, int scale)> loadSheet_;
  Sprites sprites_;
};

}  // namespace soribe
