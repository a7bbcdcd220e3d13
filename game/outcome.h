// Whether a game is over, and how: the end-of-game checks in the order the
// game makes them.
#pragma once

#include "game/position.h"

namespace soribe {

enum class Ending {
  kInPlay,     // the side to move can move, or must pass while the other can
  kWipeOut,    // a player has no discs left
  kFullBoard,  // all 64 cells hold a disc
  kNoMoves,    // neither player can move
};

struct Outcome {
  Ending ending = Ending::kInPlay;
  int winner = 0;         // 0 for a draw; meaningful once the game is over
  bool mustPass = false;  // in play: the side to move has no legal cell

  bool Over() const { return ending != Ending::kInPlay; }
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// Player 1 without discs loses before player 2 is looked at; a full board
// is judged before the players' moves are.
Outcome Judge(const Position& position);

}  // namespace soribe
