// play: one one-player game from the start position, run by the same turn
// driver as the window, with player 1's clicks chosen by a fixed policy.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "engine/commands.h"
#include "game/computer.h"
#include "game/move.h"
#include "game/move_code.h"
#include "platform/headless_platform.h"
#include "platform/runtime_rand.h"
#include "play/platform_hooks.h"
#include "play/turn_driver.h"

namespace soribe::engine {
namespace {

constexpr char kRandomPrefix[] = "random:";

// Player 1's choice among its legal cells, in x-outer, y-inner order.
class HumanPolicy {
 public:
  explicit HumanPolicy(const std::string& policy) {
    if (policy == "first") return;
    const std::string prefix = kRandomPrefix;
    if (policy.rfind(prefix, 0) != 0)
      throw UsageError{"--human must be 'first' or 'random:SEED', not '" + policy + "'"};
    const auto seed = ParseInteger("the SEED of --human random:SEED", policy.substr(prefix.size()),
                                   0, std::numeric_limits<std::uint32_t>::max());
    rand_ = RuntimeRand(static_cast<std::uint32_t>(seed));
    random_ = true;
  }

  Cell Choose(GameState& g) {
    const std::vector<Cell> legal = LegalCells(g);
    const std::size_t pick = random_ ? static_cast<std::size_t>(rand_()) % legal.size() : 0;
    return legal[pick];
  }

 private:
  bool random_ = false;
  RuntimeRand rand_;
};

// The surroundings of the game: every move and pass becomes a line, the
// headless platform's clock jumps past the computer's minimum thinking
// time, nothing is drawn and nobody asks for a new game.
class TranscriptHost : public PlatformHooks, public TurnHost {
 public:
  explicit TranscriptHost(HeadlessPlatform& platform) : PlatformHooks(platform) {
    platform.SetClockStep(kMinThinkMs);
  }

  void DrawMove(const GameState& g, int x, int y) override {
    std::printf("%d %d\n", g.m_nTurn, MoveCode(x, y));
  }

  void DrawScores() override {}
  void DrawTurn() override {}
  bool AnnounceWin(int) override { return false; }
  void AnnounceDraw() override {}
  void AnnouncePass(int player) override { std::printf("%d pass\n", player); }
  void RestartGame() override {}
};

bool ComputerFirst(const Options& options) {
  const std::string first = options.Value("first").value_or("human");
  if (first != "human" && first != "computer")
    throw UsageError{"--first must be 'human' or 'computer', not '" + first + "'"};
  return first == "computer";
}

}  // namespace

int RunPlay(const std::vector<std::string>& args) {
  const Options options(args, {"level", "first", "human"}, {});
  if (!options.Value("level")) throw UsageError{"--level is required"};
  const int level = options.Int("level", 1, 5, 0);
  const bool computerFirst = ComputerFirst(options);
  HumanPolicy human(options.Value("human").value_or("first"));

  HeadlessPlatform platform;
  TranscriptHost host(platform);
  GameState game;
  game.m_pHooks = &host;
  game.m_nLevel = level;
  game.m_bHuman[0] = 1;
  game.m_bHuman[1] = 0;
  game.NewGame();
  game.m_nPhase = kPhasePlaying;
  game.m_nTurn = computerFirst ? 2 : 1;

  // When the computer begins, the game starts with a click outside the board.
  ClickResult result =
      computerFirst ? PlayClick(game, host, std::nullopt) : ClickResult::kHumanToMove;
  while (result == ClickResult::kHumanToMove) result = PlayClick(game, host, human.Choose(game));
  std::printf("end %d %d\n", game.m_nCount[0], game.m_nCount[1]);
  return 0;
}

}  // namespace soribe::engine
