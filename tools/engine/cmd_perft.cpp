// perft: leaves of the game tree from the start position, to check the rules.
#include <cstdint>
#include <cstdio>

#include "game/move.h"
#include "tools/engine/commands.h"

namespace soribe::engine {
namespace {

bool HasMove(GameState& g) { return !CannotMove(g); }

// Passes count as a ply; a position where neither side can move is a leaf.
std::uint64_t Perft(GameState& g, int depth) {
  if (depth == 0) return 1;
  std::uint64_t leaves = 0;
  bool moved = false;
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      GameState child = g;
      if (TryMove(child, x, y, 0, 0) == 0) continue;
      moved = true;
      child.m_nTurn = 3 - g.m_nTurn;
      leaves += Perft(child, depth - 1);
    }
  }
  if (moved) return leaves;
  g.m_nTurn = 3 - g.m_nTurn;
  const bool opponentMoves = HasMove(g);
  const std::uint64_t result = opponentMoves ? Perft(g, depth - 1) : 1;
  g.m_nTurn = 3 - g.m_nTurn;
  return result;
}

}  // namespace

int RunPerft(const std::vector<std::string>& args) {
  if (args.size() != 1) throw UsageError{"expected one argument, the depth N"};
  int depth = 0;
  try {
    std::size_t used = 0;
    depth = std::stoi(args[0], &used);
    if (used != args[0].size()) depth = -1;
  } catch (...) {
    depth = -1;
  }
  if (depth < 0 || depth > 60) throw UsageError{"the depth must be a number from 0 to 60"};
  GameState game;
  game.NewGame();
  game.m_nTurn = 1;
  std::printf("%llu\n", static_cast<unsigned long long>(Perft(game, depth)));
  return 0;
}

}  // namespace soribe::engine
