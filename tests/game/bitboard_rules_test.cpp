#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/bitboard_moves.h"
#include "game/bitboard_score.h"
#include "game/move_result.h"
#include "game/perft.h"
#include "game/position.h"
#include "tests/support/reference_rules.h"
#include "tests/support/search_positions.h"

namespace soribe {
namespace {

// Boards of both kinds: from random games, and random fillings that no game
// reaches (lone discs, discs everywhere near the edges).
std::vector<Position> Boards() {
  std::mt19937 rng(7);
  std::vector<Position> boards;
  for (int game = 0; game < 30; ++game)
    for (const testing::GamePosition& g : testing::PlayGame(rng, 0)) boards.push_back(g.position);
  for (int i = 0; i < 400; ++i) {
    Position p;
    const unsigned fill = 20 + rng() % 70;
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y)
        p.Set({x, y}, rng() % 100 < fill ? 1 + static_cast<int>(rng() % 2) : kEmpty);
    p.SetSideToMove(1 + static_cast<int>(rng() % 2));
    p.Recount();
    boards.push_back(p);
  }
  return boards;
}

// The discs a move flipped, as one mask.
Bitboard FlipMask(const MoveResult& move) {
  Bitboard mask = 0;
  for (const Flip& f : move.flips) mask |= CellBit(f.cell);
  return mask;
}

// For every cell of every board, also around the disc totals where the
// score rules change: the position plays exactly as the literal rules do
// (legality, score, flips in ripple order, counts and turn), and the
// bitboard moves and scorer agree with them.
TEST(BitboardRules, MovesFlipsAndScoresMatchTheLiteralRules) {
  for (Position p : Boards()) {
    const int turn = p.SideToMove();
    const Bitboard own = p.DiscsOf(turn);
    const Bitboard opp = p.DiscsOf(Opponent(turn));
    const Bitboard legal = LegalMoves(own, opp);
    for (int discs : {p.Discs(), 58, 59, 60}) {
      p.SetDiscs(discs);
      const MoveScorer scorer(discs);
      std::vector<Cell> legalCells;
      for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
          const Cell c{x, y};
          Position expected = p;
          const MoveResult literal = testing::ReferencePlay(expected, c);
          Position after = p;
          ASSERT_EQ(after.Play(c), literal) << x << "," << y << " " << discs;
          ASSERT_EQ(after, expected) << x << "," << y << " " << discs;
          const bool isLegal = !literal.flips.empty();
          ASSERT_EQ(p.IsLegal(c), isLegal) << x << "," << y;
          ASSERT_EQ(p.Score(c), literal.score) << x << "," << y << " " << discs;
          ASSERT_EQ((legal & CellBit(c)) != 0, isLegal) << x << "," << y;
          if (!isLegal) continue;
          legalCells.push_back(c);
          const Bitboard flips = Flips(BitIndex(c), own, opp);
          ASSERT_EQ(flips, FlipMask(literal)) << x << "," << y;
          ASSERT_EQ(scorer.Score(BitIndex(c), flips, own, opp), literal.score)
              << x << "," << y << " " << discs;
        }
      }
      ASSERT_EQ(p.LegalCells(), legalCells);
      ASSERT_EQ(p.CanMove(turn), !legalCells.empty());
    }
  }
}

// Leaf counts of the game tree, passes counted as a ply, against the
// position's legal cells; the turn goes to the other player whether or not
// it has discs, as in the move generator.
std::uint64_t LiteralPerft(const Position& p, int depth) {
  if (depth == 0) return 1;
  std::uint64_t leaves = 0;
  for (const Cell c : p.LegalCells()) {
    Position child = p;
    child.Play(c);
    child.SetSideToMove(Opponent(p.SideToMove()));
    leaves += LiteralPerft(child, depth - 1);
  }
  if (leaves > 0) return leaves;
  Position passed = p;
  passed.SetSideToMove(Opponent(p.SideToMove()));
  return passed.LegalCells().empty() ? 1 : LiteralPerft(passed, depth - 1);
}

TEST(BitboardRules, PerftMatchesTheLegalCells) {
  const Position start = Position::Start(kPlayer2);
  EXPECT_EQ(LegalMoves(start.DiscsOf(2), start.DiscsOf(1)),
            CellBit({3, 2}) | CellBit({2, 3}) | CellBit({5, 4}) | CellBit({4, 5}));
  for (int depth = 0; depth <= 7; ++depth)
    EXPECT_EQ(Perft(start.DiscsOf(2), start.DiscsOf(1), depth), LiteralPerft(start, depth))
        << depth;
  // Near the end passes and finished games occur within the depth.
  std::mt19937 rng(11);
  for (int game = 0; game < 6; ++game) {
    for (const testing::GamePosition& g : testing::PlayGame(rng, 0)) {
      const Position& p = g.position;
      if (p.Discs() < 54) continue;
      const int turn = p.SideToMove();
      EXPECT_EQ(Perft(p.DiscsOf(turn), p.DiscsOf(Opponent(turn)), 5), LiteralPerft(p, 5));
    }
  }
}

}  // namespace
}  // namespace soribe
