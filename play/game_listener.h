// What the game tells those who show it: the board's pixels, the screen
// reader, the keyboard's cursor, the window's title. Each listener takes
// the news it needs; none learns of a change any other way.
#pragma once

#include "game/move_result.h"
#include "game/outcome.h"
#include "play/question.h"

namespace soribe {

class GameListener {
 public:
  virtual ~GameListener() = default;

  // An input is being handled: blinking hints stop.
  virtual void InputTaken() {}
  // The game waits for a player: a human is to move, or the game was
  // decided.
  virtual void InputAwaited() {}

  // A new game from the start position (before anyone is asked who
  // begins), or a game set up or resumed in its middle.
  virtual void GameStarted() {}
  virtual void PositionSet() {}
  // The side to move was chosen at the start of a game.
  virtual void FirstMoverChosen() {}

  // A move was played: the position already holds it. With the animation
  // on, the steps of its flip ripple follow, one each tick of the flow's
  // ripple timer; then the move is shown as it stays.
  virtual void MoveMade(const MoveResult&) {}
  virtual void RippleStep() {}
  virtual void MoveShown(const MoveResult&) {}
  // The counts may have changed.
  virtual void CountsChanged() {}
  // `player` passed; the other side is to move.
  virtual void TurnPassed(int /*player*/) {}
  // Moves were taken back or played again: a position the game had
  // before, to be shown whole.
  virtual void PositionRestored() {}
  // The moves to take back or play again changed.
  virtual void HistoryChanged() {}

  // The computer began its move; then step `done` (from 0) of `total` of
  // its search when progress is shown; its search ended; its minimum
  // thinking time ended too, and its move follows.
  virtual void ThinkingStarted() {}
  virtual void ThinkingProgress(int /*done*/, int /*total*/) {}
  virtual void SearchFinished() {}
  virtual void ThinkingFinished() {}

  // The move the computer would choose for the human to move now.
  virtual void MoveSuggested(Cell) {}

  // The game is over; a question about it follows.
  virtual void GameOver(const Outcome&) {}
  // The game waits for the answer to `question`, given with
  // TurnFlow::Answer.
  virtual void QuestionAsked(const Question&) {}
};

}  // namespace soribe
