// perft: leaves of the game tree from the start position, to check the
// move generator and to time it.
#include <cstdint>
#include <cstdio>

#include "engine/commands.h"
#include "game/bitboard.h"
#include "game/perft.h"

namespace soribe::engine {
namespace {

int ParseDepth(const std::vector<std::string>& args) {
  if (args.size() != 1) throw UsageError{"expected one argument, the depth N"};
  return static_cast<int>(ParseInteger("the depth N", args[0], 0, 60));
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
