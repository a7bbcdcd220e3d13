#include "game/position.h"

#include "game/score_rules.h"

namespace soribe {
namespace {

using namespace score;

// The eight directions in the order they are tried (y grows downwards);
// the flips of a move are listed in this order.
struct Direction {
  int dx;
  int dy;
};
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

bool IsCorner(Cell c) { return (c.x == 0 || c.x == 7) && (c.y == 0 || c.y == 7); }
bool InCentre(Cell c) { return c.x >= 2 && c.x <= 5 && c.y >= 2 && c.y <= 5; }

}  // namespace

Position Position::Start(int firstPlayer) {
  Position p;
  p.board_[3][3] = kPlayer1;
  p.board_[3][4] = kPlayer2;
  p.board_[4][3] = kPlayer2;
  p.board_[4][4] = kPlayer1;
  p.counts_[0] = 2;
  p.counts_[1] = 2;
  p.discs_ = 4;
  p.side_ = firstPlayer;
  return p;
}

Bitboard Position::DiscsOf(int player) const {
  Bitboard b = 0;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (board_[x][y] == player) b |= CellBit({x, y});
  return b;
}

// Discs of other players bracketed from `from` in direction (dx, dy) for
// `player`; 0 when the line is not closed by one of the player's discs.
int Position::Bracketed(Cell from, int dx, int dy, int player) const {
  int n = 0;
  int x = from.x + dx;
  int y = from.y + dy;
  while (OnBoard(x, y) && board_[x][y] != kEmpty && board_[x][y] != player) {
    ++n;
    x += dx;
    y += dy;
  }
  if (!OnBoard(x, y) || board_[x][y] == kEmpty) return 0;
  return n;
}

// Flipped discs count, on the edge triple until late in the game; the move
// cell itself is judged by the edge, X-square, C-square, centre and corner
// rules until the last four empty cells.
int Position::ScoreFor(Cell c, int player) const {
  if (At(c) != kEmpty) return 0;
  int score = 0;
  for (const Direction& d : kDirections) {
    const int n = Bracketed(c, d.dx, d.dy, player);
    for (int i = 1; i <= n; ++i) {
      const bool edge = OnEdge(c.x + d.dx * i, c.y + d.dy * i);
      score += (discs_ < kEdgeFlipsUntil && edge) ? kFlipOnEdge : kFlip;
    }
  }
  if (score == 0 || discs_ >= kAdjustmentsUntil) return score;
  if (OnEdge(c.x, c.y)) score += kEdgeBonus;
  for (const XSquare& s : kXSquares)
    if (s.cell == c && At(s.corner) == kEmpty) score += kXSquarePenalty;
  for (const CSquarePattern& p : kCSquarePatterns) {
    if (p.cell != c || At(p.corner) != kEmpty) continue;
    if (At(p.empty[0]) == kEmpty && At(p.empty[1]) == kEmpty && At(p.empty[2]) == kEmpty &&
        At(p.own) == player)
      score += kCSquarePenalty;
  }
  if (InCentre(c)) score += kCentreBonus;
  if (IsCorner(c)) score += kCornerBonus;
  return score;
}

int Position::Score(Cell c) const { return ScoreFor(c, side_); }

std::vector<Cell> Position::LegalCellsFor(int player) const {
  std::vector<Cell> cells;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (ScoreFor({x, y}, player) != 0) cells.push_back({x, y});
  return cells;
}

bool Position::CanMove(int player) const {
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (ScoreFor({x, y}, player) != 0) return true;
  return false;
}

MoveResult Position::Play(Cell c) {
  MoveResult result{c, side_, Score(c), {}};
  if (!result.Placed()) return result;
  for (const Direction& d : kDirections) {
    const int n = Bracketed(c, d.dx, d.dy, side_);
    for (int i = 0; i < n; ++i) {
      const Cell f{c.x + d.dx * (i + 1), c.y + d.dy * (i + 1)};
      result.flips.push_back({f, i, At(f)});
      --counts_[At(f) - 1];
      ++counts_[side_ - 1];
      board_[f.x][f.y] = side_;
    }
  }
  board_[c.x][c.y] = side_;
  ++counts_[side_ - 1];
  ++discs_;
  Pass();
  return result;
}

// A player without discs is skipped, so after a move that takes every disc
// of the other player the mover moves again.
void Position::Pass() {
  if (Count(Opponent(side_)) != 0) side_ = Opponent(side_);
}

void Position::Recount() {
  counts_[0] = counts_[1] = discs_ = 0;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (board_[x][y] != kEmpty) {
        ++counts_[board_[x][y] - 1];
        ++discs_;
      }
}

}  // namespace soribe
