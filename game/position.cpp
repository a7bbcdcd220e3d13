/*
 * Keeps a game position as two bitboards, with counts, total and side to move beside them. Play
 * checks legality, takes flips and score from the old boards, stores the new boards and counts,
 * and ends with Pass. Set changes the boards alone, so counts and total can disagree with them
 * until Recount or the setters bring them in line.
 */
#include "game/position.h"

#include "game/bitboard_moves.h"
#include "game/bitboard_score.h"
#include "game/turn_order.h"

namespace soribe {
namespace {

// The eight directions in the order the ripple runs (y grows downwards).
struct Direction {
  int dx;
  int dy;
};
constexpr Direction kDirections[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                      {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// The flipped discs line by line in direction order, nearest first: each
// line's flips run unbroken outwards from the placed disc.
std::vector<Flip> RippleOrder(Cell placed, Bitboard flips, int formerOwner) {
  std::vector<Flip> order;
  for (const Direction& d : kDirections) {
    Cell c{placed.x + d.dx, placed.y + d.dy};
    // Stops at the first cell that is not in flips. For player 2 on (2, 3) at the start, direction
    // (1, 0) records (3, 3) at distance 0 and stops at (4, 3).
    for (int distance = 0; OnBoard(c.x, c.y) && (flips & CellBit(c)); ++distance) {
      order.push_back({c, distance, formerOwner});
      c = {c.x + d.dx, c.y + d.dy};
    }
  }
  return order;
}

}  // namespace

Position Position::Start(int firstPlayer) {
  Position p;
  p.boards_[0] = CellBit({3, 3}) | CellBit({4, 4});
  p.boards_[1] = CellBit({3, 4}) | CellBit({4, 3});
  p.counts_[0] = 2;
  p.counts_[1] = 2;
  p.discs_ = 4;
  p.side_ = firstPlayer;
  return p;
}

int Position::At(Cell c) const {
  if (boards_[0] & CellBit(c)) return kPlayer1;
  if (boards_[1] & CellBit(c)) return kPlayer2;
  return kEmpty;
}

Bitboard Position::LegalMovesOf(int player) const {
  return LegalMoves(DiscsOf(player), DiscsOf(Opponent(player)));
}

std::vector<Cell> Position::LegalCellsFor(int player) const {
  std::vector<Cell> cells;
  for (Bitboard left = LegalMovesOf(player); left; left &= left - 1)
    cells.push_back(CellOfBit(LowestIndex(left)));
  return cells;
}

int Position::Score(Cell c) const {
  if (!IsLegal(c)) return 0;
  const Bitboard own = DiscsOf(side_);
  const Bitboard opp = DiscsOf(Opponent(side_));
  const int index = BitIndex(c);
  return MoveScorer(discs_).Score(index, Flips(index, own, opp), own, opp);
}

MoveResult Position::Play(Cell c) {
  const int mover = side_;
  const int other = Opponent(mover);
  if (!IsLegal(c)) return {c, mover, 0, {}};
  const Bitboard own = DiscsOf(mover);
  const Bitboard opp = DiscsOf(other);
  const int index = BitIndex(c);
  const Bitboard flips = Flips(index, own, opp);
  // Scored before discs_ goes up, so Score and Play give the same number for the same cell.
  MoveResult result{c, mover, MoveScorer(discs_).Score(index, flips, own, opp),
                    RippleOrder(c, flips, other)};
  const Sides after = DiscsAfter(index, flips, own, opp);
  boards_[mover - 1] = after.mover;
  boards_[other - 1] = after.other;
  // The mover gains the flips and the placed disc: one flip at the start takes 2 and 2 to 4 and 1.
  counts_[mover - 1] += PopCount(flips) + 1;
  counts_[other - 1] -= PopCount(flips);
  ++discs_;
  Pass();
  return result;
}

void Position::Pass() {
  // Play calls this after updating the counts, so a move that takes the last opposing disc leaves
  // the turn with the mover.
  if (!SkipsTurn(Count(Opponent(side_)))) side_ = Opponent(side_);
}

void Position::Set(Cell c, int player) {
  // Both boards are cleared first, so the cell cannot end up holding two discs; for kEmpty that is
  // all.
  boards_[0] &= ~CellBit(c);
  boards_[1] &= ~CellBit(c);
  if (player != kEmpty) boards_[player - 1] |= CellBit(c);
}

void Position::Recount() {
  counts_[0] = PopCount(boards_[0]);
  counts_[1] = PopCount(boards_[1]);
  discs_ = counts_[0] + counts_[1];
}

}  // namespace soribe
