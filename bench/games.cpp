#include "bench/games.h"

#include <random>

#include "game/computer.h"
#include "game/search.h"

namespace soribe::bench {
namespace {

Cell RandomMove(const Position& p, std::mt19937& rng) {
  const std::vector<Cell> legal = p.LegalCells();
  return legal[rng() % legal.size()];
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

Cell OpponentMove(const Position& p, const Opponent& opponent, std::mt19937& rng) {
  if (rng() % opponent.randomOneIn == 0 || p.Discs() == kOpeningDiscs) return RandomMove(p, rng);
  return Think(p, opponent.depth);
}

}  // namespace

void PlayGames(int level, int games, std::uint32_t seed,
               const std::function<Cell(const Position&, int depth)>& search) {
  std::mt19937 rng(seed);
  for (int game = 0; game < games; ++game) {
    int depth = level;
    Position p = Position::Start(1 + static_cast<int>(rng() % 2));
    while (testing::SettleTurn(p)) {
      if (p.SideToMove() == kPlayer1 || p.Discs() == kOpeningDiscs) {
        p.Play(OpponentMove(p, kOpponents[game % 2], rng));
      } else {
        depth = ScheduleDepth(depth, p.Discs());
        p.Play(search(p, depth));
      }
    }
  }
}

std::vector<GamePosition> ComputerPositions(int level, int games, std::uint32_t seed) {
  std::vector<GamePosition> positions;
  PlayGames(level, games, seed, [&](const Position& p, int depth) {
    positions.push_back({p, depth});
    return Think(p, depth);
  });
  return positions;
}

}  // namespace soribe::bench
