// What the turn flow tells the board view: moves, passes, the computer's
// thinking, the end of a game, and when it takes and awaits input. The
// flow waits for an answer only where the players decide something.
#pragma once

#include "game/move_result.h"

namespace soribe {

class TurnEvents {
 public:
  virtual ~TurnEvents() = default;

  // A click or the computer's opening is being handled: blinking hints stop.
  virtual void InputTaken() = 0;
  // The exchange is over: a human is to move, or the game was decided.
  virtual void InputAwaited() = 0;

  // A move was played and the position shows it; the flow goes on once
  // the view calls TurnFlow::MoveShown.
  virtual void MoveMade(const MoveResult& move) = 0;
  // The counts may have changed.
  virtual void ScoresChanged() = 0;
  // `player` has no legal cell; returns once the player has been told.
  virtual void MustPass(int player) = 0;
  // The turn passed without a move.
  virtual void TurnPassed() = 0;
  // Moves were taken back or played again: the position is one the game
  // had before, to be shown whole, without a ripple.
  virtual void PositionRestored() = 0;

  // Whether the computer's search is shown on the progress bar.
  virtual bool ProgressShown() const = 0;
  // The computer began its move; then step `done` (from 0) of `total`
  // after each part of its search when the bar is shown; its search ended;
  // its minimum thinking time ended too, and the move follows.
  virtual void ThinkingStarted() = 0;
  virtual void ThinkingProgress(int done, int total) = 0;
  virtual void SearchFinished() = 0;
  virtual void ThinkingFinished() = 0;

  // `winner` has won: true when the players want a new game.
  virtual bool AskNewGame(int winner) = 0;
  virtual void AnnounceDraw() = 0;
  // A new game, without asking whether to abandon the old one.
  virtual void RestartRequested() = 0;
};

}  // namespace soribe
