// The computer's move score, computed from a move's flip mask: the one
// scorer of the position and the search.
#pragma once

#include <array>

#include "game/bitboard.h"
#include "game/score_rules.h"

namespace soribe {

namespace score_detail {

using namespace score;
inline constexpr int kExtraForEdgeFlip = kFlipOnEdge - kFlip;

// What the move cell itself is worth: a fixed bonus, and the two penalties
// that depend on the cells around it.
struct CellRule {
  int bonus = 0;
  Bitboard xCorner = 0;  // X-square: this corner must be empty for the penalty
  Bitboard cEmpty = 0;   // C-square: corner and three edge cells that must be empty
  Bitboard cOwn = 0;     // ... and the edge cell that must hold an own disc
};

constexpr bool IsCorner(int x, int y) { return (x == 0 || x == 7) && (y == 0 || y == 7); }
constexpr int Toward(int v) { return v == 0 ? 1 : -1; }  // from a corner coordinate inwards

constexpr std::array<CellRule, 64> MakeCellRules() {
  std::array<CellRule, 64> rules{};
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      CellRule& r = rules[BitIndex({x, y})];
      if (OnEdge(x, y)) r.bonus += kEdgeBonus;
      if (x >= 2 && x <= 5 && y >= 2 && y <= 5) r.bonus += kCentreBonus;
      if (IsCorner(x, y)) r.bonus += kCornerBonus;
    }
  }
  for (int cx : {0, 7}) {
    for (int cy : {0, 7}) {
      const int ix = Toward(cx);
      const int iy = Toward(cy);
      rules[BitIndex({cx + ix, cy + iy})].xCorner = CellBit({cx, cy});
      // The two C-squares of this corner: one along x, one along y.
      for (int along = 0; along < 2; ++along) {
        const int dx = along == 0 ? ix : 0;
        const int dy = along == 0 ? 0 : iy;
        CellRule& r = rules[BitIndex({cx + dx, cy + dy})];
        r.cEmpty = CellBit({cx, cy});
        for (int k = 2; k <= 4; ++k) r.cEmpty |= CellBit({cx + k * dx, cy + k * dy});
        r.cOwn = CellBit({cx + 5 * dx, cy + 5 * dy});
      }
    }
  }
  return rules;
}

inline constexpr std::array<CellRule, 64> kCellRules = MakeCellRules();

}  // namespace score_detail

// The move score for one disc total (the position's disc total, fixed during a search).
class MoveScorer {
 public:
  explicit MoveScorer(int discs)
      : extraForEdgeFlip_(discs < score_detail::kEdgeFlipsUntil ? score_detail::kExtraForEdgeFlip
                                                                : 0),
        adjust_(discs < score_detail::kAdjustmentsUntil) {}

  // Score of the legal move at `index` flipping `flips`, with the board as
  // it was before the move.
  int Score(int index, Bitboard flips, Bitboard own, Bitboard opp) const {
    int score = PopCount(flips) + extraForEdgeFlip_ * PopCount(flips & kEdgeCells);
    if (adjust_) score += CellAdjustment(index, own, own | opp);
    return score;
  }

 private:
  static int CellAdjustment(int index, Bitboard own, Bitboard occupied) {
    using namespace score_detail;
    const CellRule& r = kCellRules[index];
    int change = r.bonus;
    if (r.xCorner && !(occupied & r.xCorner)) change += kXSquarePenalty;
    if (r.cOwn && !(occupied & r.cEmpty) && (own & r.cOwn)) change += kCSquarePenalty;
    return change;
  }

  int extraForEdgeFlip_;
  bool adjust_;
};

}  // namespace soribe
