/*
 * Finds the value of a position by plain minimax on one mutable LiteralGame. Search hands each
 * position to InnerNode or, at the last ply, to Leaf; InnerNode makes every move in place, values
 * it through Child, which calls Search again, and then puts the board back from the slot of its
 * ply. Values are sums of move scores along the path, seen from the searcher's side. Each level
 * must undo its own changes: Child the turn, InnerNode the ply, board and counts.
 */
#include "tests/support/reference_search.h"

#include <cstring>

#include "game/score_rules.h"

namespace soribe::testing {
namespace {

using namespace score;

// The state the literal search works on: the board, the counts (which
// leave out the discs it places), the turn and one save slot per ply.
struct LiteralGame {
  int board[kBoardSize][kBoardSize] = {};  // [x][y]
  int count[2] = {};
  int turn = kPlayer1;
  // Stays at the root's total during the whole search, so the score thresholds do not move as
  // plies are added.
  int discs = 0;
  int depth = 0;
  int ply = 0;
  int searcher = kPlayer1;
  int saveBoard[kMaxSearchPlies][kBoardSize][kBoardSize] = {};
  int saveCount[kMaxSearchPlies][2] = {};
  const SearchControl* control = nullptr;
};

// Leaf uses kTest to score without touching the board; InnerNode uses kSilentPlay to make the move
// as well.
enum class Mode { kTest, kSilentPlay };

struct Step {
  int dx;
  int dy;
};
constexpr Step kSteps[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

bool Inside(int x, int y) { return x >= 0 && x < 8 && y >= 0 && y < 8; }
bool Edge(int x, int y) { return x == 0 || x == 7 || y == 0 || y == 7; }

int Bracketed(const LiteralGame& g, int x, int y, Step d) {
  int n = 0;
  int cx = x + d.dx;
  int cy = y + d.dy;
  while (Inside(cx, cy) && g.board[cx][cy] != 0 && g.board[cx][cy] != g.turn) {
    ++n;
    cx += d.dx;
    cy += d.dy;
  }
  if (!Inside(cx, cy) || g.board[cx][cy] == 0) return 0;
  return n;
}

// The X-squares, and the C-square patterns written out cell by cell:
// C-square, its corner, the three empty cells and the own disc.
constexpr int kXSquares[4][4] = {{1, 1, 0, 0}, {1, 6, 0, 7}, {6, 1, 7, 0}, {6, 6, 7, 7}};
constexpr int kCSquares[8][12] = {
    {1, 0, 0, 0, 2, 0, 3, 0, 4, 0, 5, 0}, {0, 1, 0, 0, 0, 2, 0, 3, 0, 4, 0, 5},
    {6, 0, 7, 0, 5, 0, 4, 0, 3, 0, 2, 0}, {7, 1, 7, 0, 7, 2, 7, 3, 7, 4, 7, 5},
    {0, 6, 0, 7, 0, 5, 0, 4, 0, 3, 0, 2}, {1, 7, 0, 7, 2, 7, 3, 7, 4, 7, 5, 7},
    {6, 7, 7, 7, 5, 7, 4, 7, 3, 7, 2, 7}, {7, 6, 7, 7, 7, 5, 7, 4, 7, 3, 7, 2},
};

int CellAdjustment(const LiteralGame& g, int x, int y) {
  const auto& b = g.board;
  int change = 0;
  if (Edge(x, y)) change += kEdgeBonus;
  for (const auto& s : kXSquares)
    if (s[0] == x && s[1] == y && b[s[2]][s[3]] == 0) change += kXSquarePenalty;
  for (const auto& c : kCSquares) {
    if (c[0] != x || c[1] != y || b[c[2]][c[3]] != 0) continue;
    // "Own" is the player in g.turn, so this has to run before the turn advances.
    if (b[c[4]][c[5]] == 0 && b[c[6]][c[7]] == 0 && b[c[8]][c[9]] == 0 && b[c[10]][c[11]] == g.turn)
      change += kCSquarePenalty;
  }
  if (x >= 2 && x <= 5 && y >= 2 && y <= 5) change += kCentreBonus;
  if ((x == 0 || x == 7) && (y == 0 || y == 7)) change += kCornerBonus;
  return change;
}

// The move score of the player to move at (x, y), 0 when illegal; in
// silent play the move is made but the placed disc is not counted.
int TryMove(LiteralGame& g, int x, int y, Mode mode) {
  if (g.board[x][y] != 0) return 0;
  const bool play = mode == Mode::kSilentPlay;
  int score = 0;
  for (const Step& d : kSteps) {
    const int n = Bracketed(g, x, y, d);
    if (n == 0) continue;
    // Done again for each closed direction, which is harmless: the eight lines share no cell but
    // (x, y), so the placed disc cannot affect a later walk.
    if (play) {
      g.count[g.turn - 1] += n;
      g.board[x][y] = g.turn;
    }
    for (int i = 1; i <= n; ++i) {
      const int fx = x + d.dx * i;
      const int fy = y + d.dy * i;
      score += (g.discs < kEdgeFlipsUntil && Edge(fx, fy)) ? kFlipOnEdge : kFlip;
      if (play) {
        // The old owner is read from the board, so this must come before the cell is overwritten.
        --g.count[g.board[fx][fy] - 1];
        g.board[fx][fy] = g.turn;
      }
    }
  }
  // In silent play the flips are already on the board, yet the adjustment matches the one in
  // kTest: flips neither fill nor empty a cell, and a pattern's own disc lies behind three empty
  // cells on the line from the C-square, so this move cannot flip it.
  if (score != 0 && g.discs < kAdjustmentsUntil) score += CellAdjustment(g, x, y);
  return score;
}

// The next player in rotation, skipping one without discs.
void AdvanceTurn(LiteralGame& g) {
  // The first pass tries the other player, the second comes back to the one who just moved. As
  // counts omit placed discs, a count can be 0 while the board still shows a disc of that player.
  for (int i = 0; i < 2; ++i) {
    g.turn = g.turn % 2 + 1;
    if (g.count[g.turn - 1] != 0) return;
  }
}

// Covers the board and counts only; turn and ply are restored elsewhere. The slot p must be below
// kMaxSearchPlies.
void SaveNode(LiteralGame& g, int p) {
  std::memcpy(g.saveBoard[p], g.board, sizeof g.board);
  std::memcpy(g.saveCount[p], g.count, sizeof g.count);
}

void RestoreNode(LiteralGame& g, int p) {
  std::memcpy(g.board, g.saveBoard[p], sizeof g.board);
  std::memcpy(g.count, g.saveCount[p], sizeof g.count);
}

struct Best {
  int value;
  int x = 0;
  int y = 0;
};

Best Search(LiteralGame& g);

// Value of the child after a move (or pass) worth s has been made.
int Child(LiteralGame& g, int s) {
  const int mover = g.turn;
  AdvanceTurn(g);
  const int v = s + Search(g).value;
  // The turn is set back from the saved mover, since AdvanceTurn may have skipped a player. The
  // board is still the child's until the caller restores it.
  g.turn = mover;
  return v;
}

Best InnerNode(LiteralGame& g) {
  const int p = g.ply;
  const bool maximises = g.turn == g.searcher;
  SaveNode(g, p);
  Best best{maximises ? kInnerMaxStart : kInnerMinStart};
  g.ply = p + 1;
  bool moved = false;
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      int s = TryMove(g, x, y, Mode::kSilentPlay);
      // With no closed direction TryMove has changed nothing, so there is nothing to restore.
      if (s == 0) continue;
      moved = true;
      if (!maximises) s *= kOpponentFactor;
      const int v = Child(g, s);
      RestoreNode(g, p);
      // The strict comparison keeps the first of equal moves, in order of x and then y. The fast
      // search has to break ties the same way to choose the same cell.
      if (maximises ? v > best.value : v < best.value) best = {v, x, y};
    }
  }
  // A pass still uses up a ply. It counts against whoever passes: minus kPassValue for the
  // searcher, plus for the opponent. The cell stays (0, 0).
  if (!moved) {
    best.value = Child(g, maximises ? -kPassValue : kPassValue);
    RestoreNode(g, p);
  }
  g.ply = p;
  return best;
}

Best Leaf(LiteralGame& g) {
  Best best{kLeafStart};
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      const int s = TryMove(g, x, y, Mode::kTest);
      if (s != 0 && s > best.value) best = {s, x, y};
    }
  }
  const bool searcher = g.turn == g.searcher;
  // An untouched start value marks a player without a move. Otherwise the best score was chosen
  // from the mover's own view, so an opponent's has to be turned to the searcher's: a positive one
  // is scaled by kOpponentFactor, any other just negated.
  if (best.value == kLeafStart)
    best.value = searcher ? -kPassValue : kPassValue;
  else if (!searcher)
    best.value = best.value > 0 ? kOpponentFactor * best.value : -best.value;
  return best;
}

Best Search(LiteralGame& g) {
  if (g.control->nodes) ++*g.control->nodes;
  // If SearchPlies gives 3, plies 0 to 2 are inner nodes and ply 3 is a leaf. InnerNode has reset
  // g.ply by the time the progress check reads it.
  const Best best = SearchPlies(g.depth) > g.ply ? InnerNode(g) : Leaf(g);
  if (g.ply == kProgressPly && g.control->progressStep) g.control->progressStep();
  return best;
}

LiteralGame Literal(const Position& p, int searcher, int ply, int depth,
                    const SearchControl& control) {
  LiteralGame g;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y) g.board[x][y] = p.At(x, y);
  g.count[0] = p.Count(kPlayer1);
  g.count[1] = p.Count(kPlayer2);
  g.turn = p.SideToMove();
  g.discs = p.Discs();
  g.depth = depth;
  g.ply = ply;
  g.searcher = searcher;
  g.control = &control;
  return g;
}

}  // namespace

Cell ReferenceThink(const Position& position, int depth, const SearchControl& control) {
  LiteralGame g = Literal(position, position.SideToMove(), 0, depth, control);
  const Best best = Search(g);
  return {best.x, best.y};
}

int ReferenceNodeValue(const Position& position, int searcher, int ply, int depth,
                       const SearchControl& control) {
  // Starting at a ply above 0 shortens the search: with 3 search plies and ply 2, one inner level
  // and its leaves remain. The searcher need not be the side to move, in which case the first node
  // minimises.
  LiteralGame g = Literal(position, searcher, ply, depth, control);
  return Search(g).value;
}

}  // namespace soribe::testing
