// A position: the board, both players' disc counts, the disc total and the
// player to move. Queries are const; Play and Pass are the only moves. The
// board is one bitboard per player, so the position plays by the rules the
// search uses: bitboard_moves.h, bitboard_score.h and turn_order.h.
#pragma once

#include <vector>

#include "game/bitboard.h"
#include "game/cell.h"
#include "game/move_result.h"

namespace soribe {

class Position {
 public:
  // An empty board, no discs, player 1 to move.
  Position() = default;
  // The four centre discs, player 1 on the upper left and lower right;
  // `firstPlayer` to move.
  static Position Start(int firstPlayer = kPlayer1);

  int At(Cell c) const;
  int At(int x, int y) const { return At(Cell{x, y}); }
  int Count(int player) const { return counts_[player - 1]; }
  // Discs on the board: 4 at the start, one more for each move played.
  int Discs() const { return discs_; }
  int SideToMove() const { return side_; }
  Bitboard DiscsOf(int player) const { return boards_[player - 1]; }

  // A move is legal when it turns at least one disc of the other player.
  bool IsLegal(Cell c) const { return (LegalMovesOf(side_) & CellBit(c)) != 0; }
  // The legal cells of the side to move, or of `player`, x outer, y inner.
  std::vector<Cell> LegalCells() const { return LegalCellsFor(side_); }
  std::vector<Cell> LegalCellsFor(int player) const;
  bool CanMove(int player) const { return LegalMovesOf(player) != 0; }

  // The computer's move score of the side to move at `c`, possibly
  // negative; 0 for an illegal move.
  int Score(Cell c) const;

  // Plays the side to move's disc at `c`: flips, counts the placed disc,
  // raises the disc total and passes the turn on. An illegal move changes
  // nothing and returns a result that placed nothing, with score 0.
  MoveResult Play(Cell c);
  // Passes the turn to the other player, unless that player has no discs.
  void Pass();

  // For positions set up by hand (the engine's text form, tests): counts
  // and total are taken as given, not recounted.
  void Set(Cell c, int player);
  void SetSideToMove(int player) { side_ = player; }
  void SetCount(int player, int count) { counts_[player - 1] = count; }
  void SetDiscs(int discs) { discs_ = discs; }
  // Counts and total as the board has them.
  void Recount();

  friend bool operator==(const Position&, const Position&) = default;

 private:
  Bitboard LegalMovesOf(int player) const;

  Bitboard boards_[2] = {};  // each player's discs
  int counts_[2] = {};
  int discs_ = 0;
  int side_ = kPlayer1;
};

}  // namespace soribe
