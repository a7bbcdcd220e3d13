// perft: leaves of the game tree from the start position, to check the
// move generator and to time it.
#include <cstdint>
#include <cstdio>

#include "game/bitboard.h"
#include "game/perft.h"
#include "tools/engine/commands.h"

namespace soribe::engine {
namespace {

int ParseDepth(const std::vector<std::string>& args) {
  if (args.size() != 1) throw UsageError{"expected one argument, the depth N"};
  int depth = -1;
  try {
    std::size_t used = 0;
    depth = std::stoi(args[0], &used);
    if (used != args[0].size()) depth = -1;
  } catch (...) {
    depth = -1;
  }
  if (depth < 0 || depth > 60) throw UsageError{"the depth must be a number from 0 to 60"};
  return depth;
}

}  // namespace

int RunPerft(const std::vector<std::string>& args) {
  const int depth = ParseDepth(args);
  GameState game;
  game.NewGame();
  const int mover = 1;
  const std::uint64_t leaves = Perft(DiscsOf(game, mover), DiscsOf(game, 3 - mover), depth);
  std::printf("%llu\n", static_cast<unsigned long long>(leaves));
  return 0;
}

}  // namespace soribe::engine
