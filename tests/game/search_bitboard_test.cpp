#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/bitboard_moves.h"
#include "game/bitboard_score.h"
#include "game/move.h"
#include "game/perft.h"
#include "tests/support/search_positions.h"

namespace soribe {
namespace {

// Boards of both kinds: from random games, and random fillings that no game
// reaches (lone discs, discs everywhere near the edges).
std::vector<GameState> Boards() {
  std::mt19937 rng(7);
  std::vector<GameState> boards;
  for (int game = 0; game < 30; ++game)
    for (const GameState& g : testing::PlayGame(rng, 0)) boards.push_back(g);
  for (int i = 0; i < 400; ++i) {
    GameState g;
    const unsigned fill = 20 + rng() % 70;
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y)
        g.m_nBoard[x][y] = rng() % 100 < fill ? 1 + static_cast<int>(rng() % 2) : 0;
    g.m_nTurn = 1 + static_cast<int>(rng() % 2);
    g.m_nDiscs = PopCount(DiscsOf(g, 1) | DiscsOf(g, 2));
    boards.push_back(g);
  }
  return boards;
}

// For every cell of every board: legality, flipped discs and score agree
// with TryMove, also around the disc totals where the score rules change.
TEST(SearchBitboard, MovesFlipsAndScoresMatchTryMove) {
  for (GameState g : Boards()) {
    const Bitboard own = DiscsOf(g, g.m_nTurn);
    const Bitboard opp = DiscsOf(g, 3 - g.m_nTurn);
    const Bitboard legal = LegalMoves(own, opp);
    for (int discs : {g.m_nDiscs, 58, 59, 60}) {
      g.m_nDiscs = discs;
      const MoveScorer scorer(discs);
      for (int x = 0; x < kBoardSize; ++x) {
        for (int y = 0; y < kBoardSize; ++y) {
          GameState after = g;
          const int score = TryMove(after, x, y, MoveMode::kSilentPlay);
          const int index = CellIndex(x, y);
          ASSERT_EQ((legal & CellBit(index)) != 0, score != 0) << x << "," << y;
          if (score == 0) continue;
          const Bitboard flips = Flips(index, own, opp);
          ASSERT_EQ(own | flips | CellBit(index), DiscsOf(after, g.m_nTurn)) << x << "," << y;
          ASSERT_EQ(scorer.Score(index, flips, own, opp), score) << x << "," << y << " " << discs;
        }
      }
    }
  }
}

// Leaf counts of the game tree from the start position, passes counted as
// a ply, against the literal probe of every cell.
std::uint64_t LiteralPerft(GameState& g, int depth) {
  if (depth == 0) return 1;
  std::uint64_t leaves = 0;
  for (const Cell c : LegalCells(g)) {
    GameState child = g;
    TryMove(child, c.x, c.y, MoveMode::kSilentPlay);
    child.m_nTurn = 3 - g.m_nTurn;
    leaves += LiteralPerft(child, depth - 1);
  }
  if (leaves > 0) return leaves;
  GameState passed = g;
  passed.m_nTurn = 3 - g.m_nTurn;
  return CannotMove(passed) ? 1 : LiteralPerft(passed, depth - 1);
}

TEST(SearchBitboard, PerftMatchesTheLiteralProbe) {
  GameState g;
  g.NewGame();
  g.m_nTurn = 2;
  EXPECT_EQ(LegalMoves(DiscsOf(g, 2), DiscsOf(g, 1)),
            CellBit(3, 2) | CellBit(2, 3) | CellBit(5, 4) | CellBit(4, 5));
  for (int depth = 0; depth <= 7; ++depth)
    EXPECT_EQ(Perft(DiscsOf(g, 2), DiscsOf(g, 1), depth), LiteralPerft(g, depth)) << depth;
  // Near the end passes and finished games occur within the depth.
  std::mt19937 rng(11);
  for (int game = 0; game < 6; ++game) {
    for (GameState p : testing::PlayGame(rng, 0)) {
      if (p.m_nDiscs < 54) continue;
      EXPECT_EQ(Perft(DiscsOf(p, p.m_nTurn), DiscsOf(p, 3 - p.m_nTurn), 5), LiteralPerft(p, 5));
    }
  }
}

}  // namespace
}  // namespace soribe
