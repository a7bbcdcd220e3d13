// What a player who cannot see the board is told after the game's news,
// one utterance each: a move with how many discs it turned, a pass, the
// result, the position that undo or redo went to (with the result when
// the game is decided there); each followed by the counts and, while the
// game goes on, whose turn it is. A suggested move is said alone. The
// shell puts it into words.
#pragma once

#include "game/cell.h"

namespace soribe {

struct Announcement {
  enum class Kind {
    kMove,        // `player` played `cell` and turned `turned` discs
    kPass,        // `player` passed
    kResult,      // the game is over; `player` won, 0 for a draw
    kRestored,    // a move taken back or played again: the board after `turned` moves
    kSuggestion,  // the computer would choose `cell` for the human to move
  };
  Kind kind = Kind::kMove;
  int player = 0;
  Cell cell{};
  int turned = 0;
  int toMove = 0;  // whose turn it is next; 0 when the game is decided
  int winner = 0;  // once decided: the winner, 0 for a draw
  int count1 = 0;
  int count2 = 0;
  friend bool operator==(const Announcement&, const Announcement&) = default;
};

}  // namespace soribe
