#include "game/search.h"

#include "game/bitboard_moves.h"
#include "game/bitboard_score.h"
#include "game/turn_order.h"

namespace soribe {
namespace {

// Beyond any value a line of at most nine plies can reach, with room to
// shift windows by move scores without overflow.
constexpr int kInfinity = 1 << 28;
constexpr int kMaxMoves = 64;

// A position in the search. Counts follow silent play: the placed discs
// are not counted, so they can reach 0 while discs remain on the board.
struct Node {
  Bitboard own;  // discs of the player to move
  Bitboard opp;
  int ownCount;
  int oppCount;
  int turn;
};

// The game's turn order on the search's own counts.
Node PassTurn(const Node& n) {
  if (SkipsTurn(n.oppCount)) return n;
  return {n.opp, n.own, n.oppCount, n.ownCount, 3 - n.turn};
}

// The board holds two players' discs: the one to move and the other.
Node RootOf(const Position& p) {
  const int turn = p.SideToMove();
  return {p.DiscsOf(turn), p.DiscsOf(Opponent(turn)), p.Count(turn), p.Count(Opponent(turn)), turn};
}

struct Move {
  int index;
  Bitboard flips;
  int score;
};

Node AfterMove(const Node& n, const Move& m) {
  const int flipped = PopCount(m.flips);
  const Sides after = DiscsAfter(m.index, m.flips, n.own, n.opp);
  return PassTurn({after.mover, after.other, n.ownCount + flipped, n.oppCount - flipped, n.turn});
}

// The legal moves of the player to move, in cell order, with their scores.
int GenerateMoves(const Node& n, const MoveScorer& scorer, Move* moves) {
  int count = 0;
  for (Bitboard left = LegalMoves(n.own, n.opp); left; left &= left - 1) {
    const int index = LowestIndex(left);
    const Bitboard flips = Flips(index, n.own, n.opp);
    moves[count++] = {index, flips, scorer.Score(index, flips, n.own, n.opp)};
  }
  return count;
}

// Highest move scores first: for both sides a higher score of its own is
// the likelier best line, which makes cut-offs come early.
void OrderMoves(Move* moves, int count) {
  for (int i = 1; i < count; ++i) {
    const Move m = moves[i];
    int j = i;
    for (; j > 0 && moves[j - 1].score < m.score; --j) moves[j] = moves[j - 1];
    moves[j] = m;
  }
}

class FastSearch {
 public:
  FastSearch(const Position& p, int searcher, int depth, const SearchControl& control)
      : scorer_(p.Discs()), plies_(SearchPlies(depth)), searcher_(searcher), control_(control) {}

  // The choice of the side to move at the root.
  Cell Choose(const Node& root) {
    ++nodes_;
    return plies_ > 0 ? RootChoice(root) : RootLeafChoice(root);
  }

  int NodeValue(const Node& node, int ply) { return Value(node, ply, -kInfinity, kInfinity); }

  ~FastSearch() {
    if (control_.nodes) *control_.nodes += nodes_;
  }

 private:
  bool Maximises(const Node& n) const { return n.turn == searcher_; }

  // The first cell in cell order with the strictly best value: only a
  // better value than the best so far needs an exact answer.
  Cell RootChoice(const Node& root) {
    Move moves[kMaxMoves];
    const int count = GenerateMoves(root, scorer_, moves);
    if (count == 0) {
      // A pass at the root: the choice stays on cell (0, 0), but the
      // positions below still draw their progress steps.
      Value(PassTurn(root), 1, -kInfinity, kInfinity);
      return {0, 0};
    }
    const bool max = Maximises(root);
    int best = max ? -kInfinity : kInfinity;
    int bestIndex = 0;
    for (int i = 0; i < count; ++i) {
      const int s = max ? moves[i].score : kOpponentFactor * moves[i].score;
      const Node child = AfterMove(root, moves[i]);
      const int v = max ? s + Value(child, 1, best - s, kInfinity - s)
                        : s + Value(child, 1, -kInfinity - s, best - s);
      if (max ? v > best : v < best) {
        best = v;
        bestIndex = moves[i].index;
      }
    }
    return CellOfBit(bestIndex);
  }

  // With no ply to search, the root takes the leaf rule's best cell.
  Cell RootLeafChoice(const Node& root) {
    Move moves[kMaxMoves];
    const int count = GenerateMoves(root, scorer_, moves);
    int best = kLeafStart;
    int bestIndex = 0;
    for (int i = 0; i < count; ++i) {
      if (moves[i].score > best) {
        best = moves[i].score;
        bestIndex = moves[i].index;
      }
    }
    return CellOfBit(bestIndex);
  }

  bool Stopped() const { return control_.stop && control_.stop->load(std::memory_order_relaxed); }

  // Fail-soft alpha-beta: exact when alpha < value < beta, otherwise a
  // bound on the same side of the window as the true value.
  int Value(const Node& n, int ply, int alpha, int beta) {
    ++nodes_;
    if (Stopped()) return 0;
    const int value = ply < plies_ ? Inner(n, ply, alpha, beta) : Leaf(n, alpha, beta);
    if (ply == kProgressPly) ProgressSteps(1);
    return value;
  }

  int Inner(const Node& n, int ply, int alpha, int beta) {
    const bool max = Maximises(n);
    Move moves[kMaxMoves];
    const int count = GenerateMoves(n, scorer_, moves);
    if (count == 0) {
      const int s = max ? -kPassValue : kPassValue;
      return s + Value(PassTurn(n), ply + 1, alpha - s, beta - s);
    }
    OrderMoves(moves, count);
    int best = max ? -kInfinity : kInfinity;
    int searched = 0;
    while (searched < count && alpha < beta) {
      const Move& m = moves[searched++];
      const int s = max ? m.score : kOpponentFactor * m.score;
      const int v = s + Value(AfterMove(n, m), ply + 1, alpha - s, beta - s);
      if (max ? v > best : v < best) best = v;
      if (max && best > alpha) alpha = best;
      if (!max && best < beta) beta = best;
    }
    // The positions cut off here would each have drawn a step.
    if (ply + 1 == kProgressPly) ProgressSteps(count - searched);
    return best;
  }

  // The leaf rule: the best score of the player to move, if any beats the
  // leaf threshold, seen from the searcher. The searcher's value only grows
  // and the other player's only falls with a better score, so the scan can
  // stop once the value is outside the window; corners, the likeliest best
  // scores, are scanned first.
  int Leaf(const Node& n, int alpha, int beta) const {
    const bool max = Maximises(n);
    const Bitboard legal = LegalMoves(n.own, n.opp);
    int best = kLeafStart;
    for (Bitboard group : {legal & kCornerCells, legal & ~kCornerCells}) {
      for (; group; group &= group - 1) {
        const int index = LowestIndex(group);
        const int s = scorer_.Score(index, Flips(index, n.own, n.opp), n.own, n.opp);
        if (s <= best) continue;
        best = s;
        const int value = LeafValue(best, max);
        if (max ? value >= beta : value <= alpha) return value;
      }
    }
    return LeafValue(best, max);
  }

  static int LeafValue(int best, bool max) {
    if (best == kLeafStart) return max ? -kPassValue : kPassValue;
    if (max) return best;
    return best > 0 ? kOpponentFactor * best : -best;
  }

  void ProgressSteps(int steps) {
    if (!control_.progressStep) return;
    for (int i = 0; i < steps; ++i) control_.progressStep();
  }

  const MoveScorer scorer_;
  const int plies_;
  const int searcher_;
  const SearchControl& control_;
  std::int64_t nodes_ = 0;
};

}  // namespace

Cell Think(const Position& p, int depth, const SearchControl& control) {
  return FastSearch(p, p.SideToMove(), depth, control).Choose(RootOf(p));
}

int NodeValue(const Position& p, int searcher, int ply, int depth, const SearchControl& control) {
  return FastSearch(p, searcher, depth, control).NodeValue(RootOf(p), ply);
}

}  // namespace soribe
