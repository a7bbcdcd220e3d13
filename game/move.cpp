/*
 * Plays or tests a disc on a GameState and scores it in the same walk over the eight directions.
 * TryMove gets the length of each line from Bracketed, adds the points for the flips and then what
 * MoveCellAdjustment gives for the cell itself. The mover is m_nTurn; TryMove advances neither it
 * nor m_nDiscs, so that is left to the caller. CannotMove and LegalCells ask TryMove in test mode.
 */
#include "game/move.h"

#include "game/hooks.h"
#include "game/score_rules.h"

namespace soribe {
namespace {

using namespace score;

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

bool IsCorner(int x, int y) { return (x == 0 || x == 7) && (y == 0 || y == 7); }

int At(const GameState& g, Cell p) { return g.m_nBoard[p.x][p.y]; }

// Number of discs of other players bracketed from (x, y) in direction d,
// 0 when the line is not closed by a disc of the mover.
int Bracketed(const GameState& g, int x, int y, Direction d) {
  int n = 0;
  int cx = x + d.dx;
  int cy = y + d.dy;
  while (OnBoard(cx, cy) && g.m_nBoard[cx][cy] != 0 && g.m_nBoard[cx][cy] != g.m_nTurn) {
    ++n;
    cx += d.dx;
    cy += d.dy;
  }
  // The run ended off the board, on an empty cell or on the mover's own disc, and only the last
  // closes it. An own disc right next to (x, y) gives n = 0 as well.
  if (!OnBoard(cx, cy) || g.m_nBoard[cx][cy] == 0) return 0;
  return n;
}

}  // namespace

// The parts add up: a corner gets 3 + 400 = 403, a matching C-square 3 - 500 = -497.
int MoveCellAdjustment(const GameState& g, int x, int y) {
  int change = 0;
  if (OnEdge(x, y)) change += kEdgeBonus;
  for (const XSquare& s : kXSquares)
    if (s.cell == Cell{x, y} && At(g, s.corner) == 0) change += kXSquarePenalty;
  for (const CSquarePattern& p : kCSquarePatterns) {
    if (p.cell != Cell{x, y} || At(g, p.corner) != 0) continue;
    if (At(g, p.empty[0]) == 0 && At(g, p.empty[1]) == 0 && At(g, p.empty[2]) == 0 &&
        At(g, p.own) == g.m_nTurn)
      change += kCSquarePenalty;
  }
  if (x >= 2 && x <= 5 && y >= 2 && y <= 5) change += kCentreBonus;
  if (IsCorner(x, y)) change += kCornerBonus;
  return change;
}

int TryMove(GameState& g, int x, int y, MoveMode mode) {
  const bool testOnly = mode == MoveMode::kTest;
  const bool draw = mode == MoveMode::kPlayAndDraw;
  int score = 0;
  if (g.m_nBoard[x][y] != 0) return 0;
  const int me = g.m_nTurn;
  int r = 0;
  for (const Direction& d : kDirections) {
    const int n = Bracketed(g, x, y, d);
    if (n == 0) continue;
    if (!testOnly) {
      g.m_nCount[me - 1] += n;
      g.m_nBoard[x][y] = me;
    }
    for (int i = 0; i < n; ++i) {
      const int fx = x + d.dx * (i + 1);
      const int fy = y + d.dy * (i + 1);
      const int owner = g.m_nBoard[fx][fy];
      score += (g.m_nDiscs < kEdgeFlipsUntil && OnEdge(fx, fy)) ? kFlipOnEdge : kFlip;
      if (draw) {
        g.m_ptFlip[r] = {fx, fy};
        g.m_nFlipFrom[r] = owner;
        g.m_nFlipDist[r] = i;
        ++g.m_nFlips;
        ++r;
      }
      if (!testOnly) {
        --g.m_nCount[owner - 1];
        g.m_nBoard[fx][fy] = me;
      }
    }
  }
  // Up to here score is positive exactly when a disc was bracketed. The adjustment can make it
  // negative but not 0: one flip from a matching C-square gives 1 + 3 - 500 = -496, so nonzero
  // still means legal.
  if (score != 0 && g.m_nDiscs < kAdjustmentsUntil) score += MoveCellAdjustment(g, x, y);
  if (score != 0 && draw) {
    ++g.m_nCount[me - 1];
    g.Hooks().DrawMove(g, x, y);
    // The flip record must last through DrawMove; emptied now, it lets the next drawn move count
    // m_nFlips up from 0.
    g.m_nFlips = 0;
  }
  return score;
}

bool CannotMove(GameState& g) {
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (TryMove(g, x, y, MoveMode::kTest) != 0) return false;
  return true;
}

bool CannotMoveFor(GameState& g, int player) {
  const int turn = g.m_nTurn;
  // TryMove takes the mover from m_nTurn, so the player is put there for the test and the turn
  // restored after.
  g.m_nTurn = player;
  const bool stuck = CannotMove(g);
  g.m_nTurn = turn;
  return stuck;
}

std::vector<Cell> LegalCells(GameState& g) {
  std::vector<Cell> cells;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (TryMove(g, x, y, MoveMode::kTest) != 0) cells.push_back({x, y});
  return cells;
}

}  // namespace soribe
