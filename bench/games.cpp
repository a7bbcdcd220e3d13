#include "bench/games.h"

#include <random>

#include "game/computer.h"
#include "game/move.h"
#include "game/move_code.h"
#include "game/search.h"
#include "game/turn.h"
#include "tests/support/search_positions.h"

namespace soribe::bench {
namespace {

int RandomMove(GameState& g, std::mt19937& rng) {
  int legal[64];
  int count = 0;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (TryMove(g, x, y, MoveMode::kTest) != 0) legal[count++] = MoveCode(x, y);
  return legal[rng() % count];
}

// Two kinds of opponent take turns game by game: a weak one that plays at
// random half the time and otherwise looks one ply ahead, and a steadier
// one that looks three plies ahead and plays at random one move in ten.
// So games are neither all blunders nor all alike.
struct Opponent {
  int depth;
  unsigned randomOneIn;
};
constexpr Opponent kOpponents[2] = {{1, 2}, {3, 10}};

int OpponentMove(GameState& g, const Opponent& opponent, std::mt19937& rng) {
  if (rng() % opponent.randomOneIn == 0 || g.m_nDiscs == kOpeningDiscs) return RandomMove(g, rng);
  GameState search = g;
  SetUpSearch(search);
  search.m_nDepth = opponent.depth;
  return Think(search);
}

}  // namespace

void PlayGames(int level, int games, std::uint32_t seed,
               const std::function<int(GameState&)>& search) {
  std::mt19937 rng(seed);
  for (int game = 0; game < games; ++game) {
    GameState g;
    g.m_nLevel = level;
    g.NewGame();
    g.m_nTurn = 1 + static_cast<int>(rng() % 2);
    while (testing::SettleTurn(g)) {
      int code = 0;
      if (g.m_nTurn == 1 || g.m_nDiscs == kOpeningDiscs) {
        code = OpponentMove(g, kOpponents[game % 2], rng);
      } else {
        SetUpSearch(g);
        code = search(g);
      }
      PlayMove(g, CodeX(code), CodeY(code));
    }
  }
}

std::vector<GameState> ComputerPositions(int level, int games, std::uint32_t seed) {
  std::vector<GameState> positions;
  PlayGames(level, games, seed, [&](GameState& g) {
    positions.push_back(g);
    return Think(g);
  });
  return positions;
}

}  // namespace soribe::bench
