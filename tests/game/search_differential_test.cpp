// The fast search against the literal one: the same move, the same value,
// the same progress steps and the same state left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "game/computer.h"
#include "game/hooks.h"
#include "game/reference_search.h"
#include "game/search.h"
#include "tests/support/board_rows.h"
#include "tests/support/search_positions.h"

namespace soribe {
namespace {

using Steps = std::vector<std::pair<int, int>>;

class StepRecorder : public GameHooks {
 public:
  bool ShowProgress() const override { return true; }
  void DrawProgressStep(int done, int total) override { steps.emplace_back(done, total); }
  Steps steps;
};

struct Outcome {
  int result;
  Steps steps;
  GameState after;
  std::int64_t nodes = 0;
};

Outcome Search(GameState g, int (*think)(GameState&, std::int64_t*)) {
  StepRecorder hooks;
  g.m_pHooks = &hooks;
  std::int64_t nodes = 0;
  const int result = think(g, &nodes);
  g.m_pHooks = nullptr;
  return {result, hooks.steps, g, nodes};
}

bool SameState(const GameState& a, const GameState& b) {
  return testing::SameBoard(a, b) && a.m_nCount[0] == b.m_nCount[0] &&
         a.m_nCount[1] == b.m_nCount[1] && a.m_nTurn == b.m_nTurn && a.m_nPly == b.m_nPly &&
         a.m_nProgress == b.m_nProgress;
}

// Compares both searches on `g`; returns the literal search's node count.
std::int64_t ExpectSameChoice(const GameState& g) {
  const Outcome literal = Search(g, ReferenceThink);
  const Outcome fast = Search(g, Think);
  EXPECT_EQ(fast.result, literal.result)
      << "discs " << g.m_nDiscs << " depth " << g.m_nDepth << " ply " << g.m_nPly;
  EXPECT_EQ(fast.steps, literal.steps) << "discs " << g.m_nDiscs << " depth " << g.m_nDepth;
  EXPECT_TRUE(SameState(fast.after, literal.after)) << "discs " << g.m_nDiscs;
  return literal.nodes;
}

// Searches one ply deeper than m_nPly, then two, ... up to nine plies, as
// long as the literal search stays within `budget` nodes: deep searches
// near the end of the game, shallow ones in the opening.
void ExpectSameChoiceAtGrowingDepth(GameState g, std::int64_t budget) {
  CountProgress(g);
  for (int depth = g.m_nPly + 1; depth <= kMaxSearchPlies; ++depth) {
    g.m_nDepth = depth;
    if (ExpectSameChoice(g) > budget) return;
  }
}

GameState AsSearcher(GameState g) {
  g.m_nSearcher = g.m_nTurn;
  return g;
}

// Random games and games of the computer at every level against a random
// opponent, every position searched as the computer would search it there.
TEST(SearchDifferential, PositionsFromGames) {
  std::mt19937 rng(2024);
  std::set<int> discTotals;
  for (int game = 0; game < 24; ++game) {
    const int level = game % 6;  // 0: both sides random
    for (const GameState& p : testing::PlayGame(rng, level)) {
      const std::int64_t budget = p.m_nDiscs >= 50 ? 8000 : 1000;
      ExpectSameChoiceAtGrowingDepth(AsSearcher(p), budget);
      if (::testing::Test::HasFailure()) return;
      discTotals.insert(p.m_nDiscs);
    }
  }
  EXPECT_EQ(discTotals.size(), 63u - 5u + 1u) << "every disc total from 5 to 63";
}

// The computer's own positions at the depth its schedule gives there,
// level 5 from 50 discs on (up to ten plies, searched as nine).
TEST(SearchDifferential, ScheduledDepthsNearTheEnd) {
  std::mt19937 rng(77);
  for (int game = 0; game < 3; ++game) {
    for (GameState p : testing::PlayGame(rng, 5)) {
      if (p.m_nTurn != 2 || p.m_nDiscs < 50) continue;
      p.m_nSearcher = 2;
      p.m_nPly = 0;
      CountProgress(p);
      ExpectSameChoice(p);
    }
  }
}

// Counts that do not match the board, as inside the search where placed
// discs are not counted: the other player's count runs out and the mover
// moves again. Also the searcher on the other side (the root minimises),
// and nodes deeper than the root, whose result is a value.
TEST(SearchDifferential, CountsSearcherAndPly) {
  std::mt19937 rng(99);
  for (int game = 0; game < 16; ++game) {
    for (GameState p : testing::PlayGame(rng, 0)) {
      const int variant = static_cast<int>(rng() % 4);
      p = AsSearcher(p);
      if (variant == 0) p.m_nCount[2 - p.m_nTurn] = 1 + static_cast<int>(rng() % 4);
      if (variant == 1) p.m_nCount[p.m_nTurn - 1] = static_cast<int>(rng() % 3);
      if (variant == 2) p.m_nSearcher = 3 - p.m_nTurn;
      if (variant == 3) p.m_nPly = 1 + static_cast<int>(rng() % 3);
      const std::int64_t budget = p.m_nDiscs >= 50 ? 8000 : 800;
      const int ply = p.m_nPly;
      for (int depth = ply + 1; depth <= kMaxSearchPlies; ++depth) {
        p.m_nDepth = depth;
        if (ExpectSameChoice(p) > budget) break;
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// Positions made for the rare turns of the rules.
TEST(SearchDifferential, MadePositions) {
  struct Case {
    const char* name;
    testing::Rows rows;
    int turn;
  };
  const Case cases[] = {
      {"capture of the last disc: the mover moves again",
       {"........", "........", "..222...", "..212...", "...2....", "........", "........",
        "........"},
       2},
      {"some replies are only X-squares next to empty corners",
       {"......2.", "..2.....", "....2.2.", "........", ".1.11...", ".....21.", "....2...",
        ".1......"},
       2},
      {"some replies are only C-squares of the punished pattern: negative leaf scores",
       {".....11.", "......11", ".1.....2", ".....1.1", ".2.2..1.", ".2....2.", "....2.12",
        "..1....."},
       2},
      {"a pass at the root",
       {"11111111", "11111111", "11111111", "11111112", "1111111.", "11111111", "11111111",
        "111111.."},
       2},
      {"after some moves neither side can move, with cells left empty",
       {".2.222..", "222.22..", "22.....2", ".22.1.22", "2.......", "2.11.21.", "2....222",
        ".....2.."},
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState g = AsSearcher(testing::FromRows(c.rows, c.turn));
    ExpectSameChoiceAtGrowingDepth(g, 50000);
    // The same position one ply deep: its value, not only the choice.
    g.m_nPly = 1;
    ExpectSameChoiceAtGrowingDepth(g, 50000);
  }
}

}  // namespace
}  // namespace soribe
