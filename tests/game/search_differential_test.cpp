// The fast search against the literal one: the same move, the same value
// and the same progress steps.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

#include "game/computer.h"
#include "game/search.h"
#include "tests/support/board_rows.h"
#include "tests/support/reference_search.h"
#include "tests/support/search_positions.h"

namespace soribe {
namespace {

using testing::GamePosition;

// A search as the computer makes it: at the root (ply 0) by the side to
// move, which answers with a cell; otherwise a node's value.
struct SearchCase {
  Position position;
  int searcher = kPlayer1;
  int ply = 0;
  int depth = 1;
};

SearchCase AsSearcher(const GamePosition& g) {
  return {g.position, g.position.SideToMove(), 0, g.depth};
}

struct Answer {
  Cell cell;
  int value = 0;
  int steps = 0;
  std::int64_t nodes = 0;
};

Answer FastAnswer(const SearchCase& c) {
  Answer a;
  const SearchControl control{[&] { ++a.steps; }, nullptr, &a.nodes};
  if (c.ply == 0 && c.searcher == c.position.SideToMove())
    a.cell = Think(c.position, c.depth, control);
  else
    a.value = NodeValue(c.position, c.searcher, c.ply, c.depth, control);
  return a;
}

Answer LiteralAnswer(const SearchCase& c) {
  Answer a;
  const SearchControl control{[&] { ++a.steps; }, nullptr, &a.nodes};
  if (c.ply == 0 && c.searcher == c.position.SideToMove())
    a.cell = testing::ReferenceThink(c.position, c.depth, control);
  else
    a.value = testing::ReferenceNodeValue(c.position, c.searcher, c.ply, c.depth, control);
  return a;
}

// Compares both searches on `c`; returns the literal search's node count.
std::int64_t ExpectSameChoice(const SearchCase& c) {
  const Answer literal = LiteralAnswer(c);
  const Answer fast = FastAnswer(c);
  const int discs = c.position.Discs();
  EXPECT_EQ(fast.cell, literal.cell) << "discs " << discs << " depth " << c.depth;
  EXPECT_EQ(fast.value, literal.value)
      << "discs " << discs << " depth " << c.depth << " ply " << c.ply;
  EXPECT_EQ(fast.steps, literal.steps) << "discs " << discs << " depth " << c.depth;
  return literal.nodes;
}

// Searches one ply deeper than the case's ply, then two, ... up to nine
// plies, as long as the literal search stays within `budget` nodes: deep
// searches near the end of the game, shallow ones in the opening.
void ExpectSameChoiceAtGrowingDepth(SearchCase c, std::int64_t budget) {
  for (c.depth = c.ply + 1; c.depth <= kMaxSearchPlies; ++c.depth)
    if (ExpectSameChoice(c) > budget) return;
}

// Random games and games of the computer at every level against a random
// opponent, every position searched as the computer would search it there.
TEST(SearchDifferential, PositionsFromGames) {
  std::mt19937 rng(2024);
  std::set<int> discTotals;
  for (int game = 0; game < 24; ++game) {
    const int level = game % 6;  // 0: both sides random
    for (const GamePosition& g : testing::PlayGame(rng, level)) {
      const std::int64_t budget = g.position.Discs() >= 50 ? 8000 : 1000;
      ExpectSameChoiceAtGrowingDepth(AsSearcher(g), budget);
      if (::testing::Test::HasFailure()) return;
      discTotals.insert(g.position.Discs());
    }
  }
  EXPECT_EQ(discTotals.size(), 63u - 5u + 1u) << "every disc total from 5 to 63";
}

// The computer's own positions at the depth its schedule gives there,
// level 5 from 50 discs on (up to ten plies, searched as nine).
TEST(SearchDifferential, ScheduledDepthsNearTheEnd) {
  std::mt19937 rng(77);
  for (int game = 0; game < 3; ++game) {
    for (const GamePosition& g : testing::PlayGame(rng, 5)) {
      if (g.position.SideToMove() != kPlayer2 || g.position.Discs() < 50) continue;
      ExpectSameChoice(AsSearcher(g));
    }
  }
}

// Counts that do not match the board, as inside the search where placed
// discs are not counted: the other player's count runs out and the mover
// moves again. Also the searcher on the other side (the root minimises),
// and nodes deeper than the root.
TEST(SearchDifferential, CountsSearcherAndPly) {
  std::mt19937 rng(99);
  for (int game = 0; game < 16; ++game) {
    for (const GamePosition& g : testing::PlayGame(rng, 0)) {
      const int variant = static_cast<int>(rng() % 4);
      SearchCase c = AsSearcher(g);
      const int turn = c.position.SideToMove();
      if (variant == 0) c.position.SetCount(Opponent(turn), 1 + static_cast<int>(rng() % 4));
      if (variant == 1) c.position.SetCount(turn, static_cast<int>(rng() % 3));
      if (variant == 2) c.searcher = Opponent(turn);
      if (variant == 3) c.ply = 1 + static_cast<int>(rng() % 3);
      const std::int64_t budget = c.position.Discs() >= 50 ? 8000 : 800;
      ExpectSameChoiceAtGrowingDepth(c, budget);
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
  for (const Case& made : cases) {
    SCOPED_TRACE(made.name);
    SearchCase c{testing::FromRows(made.rows, made.turn), made.turn};
    ExpectSameChoiceAtGrowingDepth(c, 50000);
    // The same position one ply deep: its value, not only the choice.
    c.ply = 1;
    ExpectSameChoiceAtGrowingDepth(c, 50000);
  }
}

}  // namespace
}  // namespace soribe
