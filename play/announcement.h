// What a player who cannot see the board is told after the game's news,
// one utterance each: a move with how many discs it turned, a pass, the
// result, the moves undo or redo took back or played again, where a game
// opened stands; with whose turn it is next and the counts. A suggested move is said alone. The
// shell puts it into words, briefly or in full.
#pragma once

#include <vector>

#include "game/cell.h"
#include "game/move_result.h"

namespace soribe {

struct Announcement {
  enum class Kind {
    kMove,        // `player` played `cell` and turned `turned` discs
    kPass,        // `player` passed
    kResult,      // the game is over; `player` won, 0 for a draw
    kRestored,    // `moves` taken back (`undone`) or played again: the board after `turned` moves
    kOpened,      // a game opened in play after `turned` moves, the last turn's `moves`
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
  // A message box shows this pass or result too, and says it.
  bool inBox = false;
  // The counts are told soon after anyway: the computer replies, a side
  // must pass or the game is over.
  bool countsFollow = false;
  std::vector<MoveResult> moves{};
  bool undone = false;
  friend bool operator==(const Announcement&, const Announcement&) = default;
};

}  // namespace soribe
