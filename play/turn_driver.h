// What one click sets in motion: the human's move, then the end-of-game
// checks, passes and the computer's replies until a human is to move again
// or the game is decided. Used by the board view and by the engine, which
// differ only in how they announce things.
#pragma once

#include <optional>

#include "game/state.h"

namespace soribe {

// The surroundings of the turn driver: the side panel and the messages.
class TurnHost {
 public:
  virtual ~TurnHost() = default;
  virtual void DrawScores() = 0;
  // The turn passed without a move: the turn indicator and the side panel
  // show the player now to move.
  virtual void DrawTurn() = 0;
  // `winner` has won; true when the players want a new game.
  virtual bool AnnounceWin(int winner) = 0;
  virtual void AnnounceDraw() = 0;
  // `player` cannot move; the turn passes when this returns.
  virtual void AnnouncePass(int player) = 0;
  // Starts a new game without asking whether to abandon the old one.
  virtual void RestartGame() = 0;
};

enum class ClickResult {
  kNoGame,       // no game in play: nothing happened
  kHumanToMove,  // a human is to move and can move
  kDecided,      // the game was decided (a restart may have begun a new one)
};

// One click on `cell` (none: a click outside the board).
ClickResult PlayClick(GameState& game, TurnHost& host, std::optional<Cell> cell);

}  // namespace soribe
