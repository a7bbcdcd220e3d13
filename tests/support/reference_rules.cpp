/*
 * Plays a move by walking outward from its cell along eight lines. ReferencePlay takes the score
 * first, while the board and the disc total are still those before the move, then collects the
 * flips and only after that changes cells, counts and turn. Score and flips both rest on
 * Bracketed, so they agree on which lines are closed.
 */
#include "tests/support/reference_rules.h"

#include "game/score_rules.h"

namespace soribe::testing {
namespace {

using namespace score;

struct Direction {
  int dx;
  int dy;
};
// Flips are listed in this order, so reordering the table changes the MoveResult even though the
// board comes out the same.
constexpr Direction kDirections[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                      {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

struct XSquare {
  Cell cell;
  Cell corner;
};
constexpr XSquare kXSquares[4] = {
    {{1, 1}, {0, 0}}, {{1, 6}, {0, 7}}, {{6, 1}, {7, 0}}, {{6, 6}, {7, 7}}};

// A C-square next to an empty corner, with the next three edge cells empty
// and an own disc on the fourth.
struct CSquarePattern {
  Cell corner;
  Cell cell;
  Cell empty[3];
  Cell own;
};
constexpr CSquarePattern kCSquarePatterns[8] = {
    {{0, 0}, {1, 0}, {{2, 0}, {3, 0}, {4, 0}}, {5, 0}},
    {{0, 0}, {0, 1}, {{0, 2}, {0, 3}, {0, 4}}, {0, 5}},
    {{7, 0}, {6, 0}, {{5, 0}, {4, 0}, {3, 0}}, {2, 0}},
    {{7, 0}, {7, 1}, {{7, 2}, {7, 3}, {7, 4}}, {7, 5}},
    {{0, 7}, {0, 6}, {{0, 5}, {0, 4}, {0, 3}}, {0, 2}},
    {{0, 7}, {1, 7}, {{2, 7}, {3, 7}, {4, 7}}, {5, 7}},
    {{7, 7}, {6, 7}, {{5, 7}, {4, 7}, {3, 7}}, {2, 7}},
    {{7, 7}, {7, 6}, {{7, 5}, {7, 4}, {7, 3}}, {7, 2}},
};

bool Inside(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }
bool Edge(int x, int y) { return x == 0 || x == 7 || y == 0 || y == 7; }
bool IsCorner(Cell c) { return (c.x == 0 || c.x == 7) && (c.y == 0 || c.y == 7); }
bool InCentre(Cell c) { return c.x >= 2 && c.x <= 5 && c.y >= 2 && c.y <= 5; }

// Discs of the other player bracketed from `from` in direction `d`; 0 when
// the line is not closed by one of the player's own.
int Bracketed(const Position& p, Cell from, Direction d, int player) {
  int n = 0;
  int x = from.x + d.dx;
  int y = from.y + d.dy;
  while (Inside(x, y) && p.At(x, y) != kEmpty && p.At(x, y) != player) {
    ++n;
    x += d.dx;
    y += d.dy;
  }
  // Of the three ways the walk can stop, only an own disc closes the line. For player 1 at (2,0)
  // going right, 2s on (3,0) and (4,0) and a 1 on (5,0) give 2; with (5,0) empty the result is 0.
  if (!Inside(x, y) || p.At(x, y) == kEmpty) return 0;
  return n;
}

int Score(const Position& p, Cell c, int player) {
  if (p.At(c) != kEmpty) return 0;
  int score = 0;
  for (const Direction& d : kDirections) {
    const int n = Bracketed(p, c, d, player);
    for (int i = 1; i <= n; ++i) {
      const bool edge = Edge(c.x + d.dx * i, c.y + d.dy * i);
      score += (p.Discs() < kEdgeFlipsUntil && edge) ? kFlipOnEdge : kFlip;
    }
  }
  // A score of 0 here means nothing was bracketed, and it must stay 0, so an illegal move never
  // reaches the cell adjustments.
  if (score == 0 || p.Discs() >= kAdjustmentsUntil) return score;
  if (Edge(c.x, c.y)) score += kEdgeBonus;
  for (const XSquare& s : kXSquares)
    if (s.cell == c && p.At(s.corner) == kEmpty) score += kXSquarePenalty;
  for (const CSquarePattern& s : kCSquarePatterns) {
    if (s.cell != c || p.At(s.corner) != kEmpty) continue;
    if (p.At(s.empty[0]) == kEmpty && p.At(s.empty[1]) == kEmpty && p.At(s.empty[2]) == kEmpty &&
        p.At(s.own) == player)
      score += kCSquarePenalty;
  }
  if (InCentre(c)) score += kCentreBonus;
  if (IsCorner(c)) score += kCornerBonus;
  return score;
}

}  // namespace

MoveResult ReferencePlay(Position& p, Cell c) {
  const int mover = p.SideToMove();
  const int other = Opponent(mover);
  MoveResult result{c, mover, Score(p, c, mover), {}};
  if (p.At(c) != kEmpty) return result;
  for (const Direction& d : kDirections) {
    const int n = Bracketed(p, c, d, mover);
    for (int i = 0; i < n; ++i) {
      const Cell f{c.x + d.dx * (i + 1), c.y + d.dy * (i + 1)};
      // The index starts at 0 for the nearest disc. p.At(f) still gives the old owner, as no cell
      // is changed until every direction has been read.
      result.flips.push_back({f, i, p.At(f)});
    }
  }
  if (result.flips.empty()) return result;
  for (const Flip& f : result.flips) p.Set(f.cell, mover);
  p.Set(c, mover);
  const int flipped = static_cast<int>(result.flips.size());
  // From 2 against 2, one flip gives 4 against 1 and 5 discs in total.
  p.SetCount(mover, p.Count(mover) + flipped + 1);
  p.SetCount(other, p.Count(other) - flipped);
  p.SetDiscs(p.Discs() + 1);
  // The mover keeps the turn once the opponent has no discs left. Whether the opponent can move is
  // not checked here.
  if (p.Count(other) != 0) p.SetSideToMove(other);
  return result;
}

}  // namespace soribe::testing
