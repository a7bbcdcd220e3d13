#include "engine/think.h"

#include "engine/commands.h"
#include "engine/position.h"
#include "game/computer.h"
#include "game/move.h"
#include "platform/headless_platform.h"
#include "play/platform_hooks.h"

namespace soribe::engine {
namespace {

bool IsStartPosition(const GameState& g) {
  GameState start;
  start.NewGame();
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (g.m_nBoard[x][y] != start.m_nBoard[x][y]) return false;
  return true;
}

}  // namespace

ThinkRequest ReadThinkRequest(const std::vector<std::string>& args, std::istream& in) {
  const Options options(args, {"level", "depth"}, {"stats"});
  ThinkRequest request;
  GameState& game = request.game;
  request.stats = options.Flag("stats");
  game.m_nLevel = options.Int("level", 1, 5, 4);
  game.m_nDepth = options.Int("depth", 1, 60, game.m_nLevel);
  if (std::string error = ReadPosition(in, game); !error.empty()) throw UsageError{error};
  if (CannotMove(game))
    throw UsageError{"player " + std::to_string(game.m_nTurn) +
                     " has no legal move in this position"};
  if (game.m_nDiscs == kOpeningDiscs && !(IsStartPosition(game) && game.m_nTurn == 2))
    throw UsageError{
        "discs 4 means the computer's opening: the board must be the start "
        "position with player 2 to move"};
  return request;
}

int ThinkMove(ThinkRequest& request, std::int64_t* nodes) {
  GameState& game = request.game;
  // The opening comes from the runtime's generator, fresh in every run.
  HeadlessPlatform platform;
  PlatformHooks hooks(platform);
  game.m_pHooks = &hooks;
  SetUpSearch(game);
  const int code = ChooseMove(game, nodes);
  game.m_pHooks = nullptr;
  return code;
}

}  // namespace soribe::engine
