// play: one one-player game from the start position, run by the same turn
// flow as the window, with player 1's clicks chosen by a fixed policy;
// printed turn by turn, or as the record the window saves.
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <vector>

#include "engine/commands.h"
#include "engine/move_code.h"
#include "platform/headless_platform.h"
#include "platform/runtime_rand.h"
#include "play/saved_game.h"
#include "play/turn_flow.h"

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

  Cell Choose(const Position& p) {
    const std::vector<Cell> legal = p.LegalCells();
    const std::size_t pick = random_ ? static_cast<std::size_t>(rand_()) % legal.size() : 0;
    return legal[pick];
  }

 private:
  bool random_ = false;
  RuntimeRand rand_;
};

// The surroundings of the game: every move and pass becomes a line, nothing
// is drawn, a pass is taken at once and the game ends at its result.
class Transcript : public GameListener {
 public:
  Transcript(Platform& platform, TurnFlow& flow, bool quiet)
      : platform_(platform), flow_(flow), quiet_(quiet) {}
  // Whether the last exchange ended with a human to move.
  bool HumanToMove() const { return humanToMove_; }

  void InputTaken() override { humanToMove_ = false; }
  void InputAwaited() override { humanToMove_ = !decided_; }
  void MoveMade(const MoveResult& move) override {
    if (!quiet_) std::printf("%d %d\n", move.player, MoveCode(move.placed));
  }
  void GameOver(const Outcome&) override { decided_ = true; }
  void QuestionAsked(const Question& question) override {
    if (question.kind != Question::Kind::kPass) return;
    if (!quiet_) std::printf("%d pass\n", question.player);
    platform_.Post([this] { flow_.Answer(StandardButton::kOk); });
  }

 private:
  Platform& platform_;
  TurnFlow& flow_;
  const bool quiet_;
  bool humanToMove_ = false;
  bool decided_ = false;
};

bool ComputerFirst(const Options& options) {
  const std::string first = options.Value("first").value_or("human");
  if (first != "human" && first != "computer")
    throw UsageError{"--first must be 'human' or 'computer', not '" + first + "'"};
  return first == "computer";
}

}  // namespace

int RunPlay(const std::vector<std::string>& args) {
  const Options options(args, {"level", "first", "human"}, {"record"});
  if (!options.Value("level")) throw UsageError{"--level is required"};
  const int level = options.Int("level", 1, 5, 0);
  const bool computerFirst = ComputerFirst(options);
  HumanPolicy human(options.Value("human").value_or("first"));

  HeadlessPlatform platform;
  const bool asRecord = options.Flag("record");
  TurnFlow flow(platform);
  Transcript transcript(platform, flow, asRecord);
  flow.AddListener(&transcript);
  flow.SetLevel(level);
  flow.SetTwoPlayer(false);
  flow.SetPosition(Position::Start(computerFirst ? kPlayer2 : kPlayer1));

  // When the computer begins, the game starts with a click outside the board.
  flow.Click(computerFirst ? std::nullopt : std::optional(human.Choose(flow.position())));
  platform.RunUntilSettled();
  while (transcript.HumanToMove()) {
    flow.Click(human.Choose(flow.position()));
    platform.RunUntilSettled();
  }
  if (asRecord)
    std::fputs(WriteGameRecord(RecordOf(flow)).c_str(), stdout);
  else
    std::printf("end %d %d\n", flow.position().Count(kPlayer1), flow.position().Count(kPlayer2));
  return 0;
}

}  // namespace soribe::engine
