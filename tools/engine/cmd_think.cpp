// think: the move the computer would play in a position.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "game/computer.h"
#include "game/move.h"
#include "platform/headless_platform.h"
#include "platform/platform_hooks.h"
#include "tools/engine/commands.h"
#include "tools/engine/position.h"

namespace soribe::engine {
namespace {

// Compares the cells only; the caller checks the side to move.
bool IsStartPosition(const GameState& g) {
  GameState start;
  start.NewGame();
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (g.m_nBoard[x][y] != start.m_nBoard[x][y]) return false;
  return true;
}

}  // namespace

int RunThink(const std::vector<std::string>& args) {
  const Options options(args, {"level", "depth"}, {"stats"});
  GameState game;
  game.m_nLevel = options.Int("level", 1, 5, 4);
  // Without --depth the level doubles as the depth: --level 3 alone gives depth 3, and neither
  // option gives 4 for both.
  game.m_nDepth = options.Int("depth", 1, 60, game.m_nLevel);
  if (std::string error = ReadPosition(std::cin, game); !error.empty()) throw UsageError{error};
  if (CannotMove(game)) throw UsageError{"player " + std::to_string(game.m_nTurn) +
                                         " has no legal move in this position"};
  // The disc total can come from a "discs" line instead of the board, so the total alone does not
  // prove an opening; the cells and the turn are compared as well.
  if (game.m_nDiscs == kOpeningDiscs && !(IsStartPosition(game) && game.m_nTurn == 2))
    throw UsageError{"discs 4 means the computer's opening: the board must be the start "
                     "position with player 2 to move"};

  // The opening comes from the runtime's generator, fresh in every run.
  HeadlessPlatform platform;
  // The game holds just a pointer to hooks, so platform and hooks must stay alive until ChooseMove
  // has returned.
  PlatformHooks hooks(platform);
  game.m_pHooks = &hooks;
  SetUpSearch(game);
  std::int64_t nodes = 0;
  // The clock covers ChooseMove alone, leaving out reading the position and SetUpSearch.
  const auto start = std::chrono::steady_clock::now();
  const int code = ChooseMove(game, &nodes);
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  std::printf("%d %d\n", code, game.m_nDepth);
  // Statistics go to standard error, so standard output holds just the code and the depth.
  if (options.Flag("stats"))
    std::fprintf(stderr, "nodes %lld us %lld\n", static_cast<long long>(nodes),
                 static_cast<long long>(us));
  return 0;
}

}  // namespace soribe::engine
