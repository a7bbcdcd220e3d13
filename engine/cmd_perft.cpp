// perft: leaves of the game tree from the start position, to check the
// move generator and to time it.
#include <cstdint>
#include <cstdio>

#include "engine/commands.h"
#include "game/perft.h"
#include "game/position.h"

namespace soribe::engine {
namespace {

int ParseDepth(const std::vector<std::string>& args) {
  if (args.size() != 1) throw UsageError{"expected one argument, the depth N"};
  return static_cast<int>(ParseInteger("the depth N", args[0], 0, 60));
}

}  // namespace

int RunPerft(const std::vector<std::string>& args) {
  const int depth = ParseDepth(args);
  const Position start = Position::Start();
  const std::uint64_t leaves = Perft(start.DiscsOf(kPlayer1), start.DiscsOf(kPlayer2), depth);
  std::printf("%llu\n", static_cast<unsigned long long>(leaves));
  return 0;
}

}  // namespace soribe::engine
