/*
 * Runs the engine's play command for whole games between a scripted player 1 and the computer as
 * player 2, and checks the printed transcripts. ExpectReplays plays each line onto its own
 * Position, so the rules judge the output move by move. To foresee a random player 1 it draws from
 * a generator with the same seed, in step with the moves. Further tests fix the computer's opening
 * and the response to bad arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/move_code.h"
#include "game/outcome.h"
#include "game/position.h"
#include "platform/runtime_rand.h"
#include "tests/support/engine_run.h"

namespace soribe {
namespace {

using testing::RunEngine;

struct PlayCase {
  const char* name;
  // The next two fields must say the same as these arguments: the replay relies on them and does
  // not read the argument string.
  std::string args;
  bool computerFirst;
  int humanSeed;  // -1: the first legal cell
};

// Replays the transcript with the rules: every move is legal for the player
// to move, every pass is forced, player 1 follows its policy, and the end
// line gives the counts of a decided game.
void ExpectReplays(const PlayCase& c, const std::string& transcript) {
  Position p = Position::Start(c.computerFirst ? kPlayer2 : kPlayer1);
  // The -1 of the first-cell policy is raised to 0 only to make a valid seed; no number is drawn
  // in that case.
  RuntimeRand human(static_cast<std::uint32_t>(std::max(c.humanSeed, 0)));
  std::istringstream lines(transcript);
  std::string line;
  bool ended = false;
  int passes = 0;
  while (std::getline(lines, line)) {
    SCOPED_TRACE(line);
    ASSERT_FALSE(ended) << "a line after the end";
    std::istringstream words(line);
    std::string first, second;
    // A line holds a player and a move code, a player and the word pass, or the word end and the
    // two disc counts.
    words >> first >> second;
    if (first == "end") {
      EXPECT_TRUE(Judge(p).Over());
      EXPECT_EQ(line, "end " + std::to_string(p.Count(kPlayer1)) + " " +
                          std::to_string(p.Count(kPlayer2)));
      ended = true;
      continue;
    }
    ASSERT_FALSE(Judge(p).Over()) << "play after the game was decided";
    ASSERT_EQ(std::stoi(first), p.SideToMove());
    if (second == "pass") {
      EXPECT_FALSE(p.CanMove(p.SideToMove()));
      ++passes;
      p.Pass();
      continue;
    }
    const Cell cell = engine::CodeCell(std::stoi(second));
    if (p.SideToMove() == kPlayer1) {
      const std::vector<Cell> legal = p.LegalCells();
      // One number is drawn for each move of player 1 and none for a pass or for the computer; an
      // extra draw would put all later picks out of step. The pick is an index, so the order of
      // LegalCells matters too.
      const std::size_t pick =
          c.humanSeed < 0 ? 0 : static_cast<std::size_t>(human()) % legal.size();
      EXPECT_EQ(cell, legal[pick]);
    }
    ASSERT_TRUE(p.Play(cell).Placed());
  }
  // Without this an empty or cut-off transcript would pass, since the loop would simply run out of
  // lines.
  EXPECT_TRUE(ended);
}

class EnginePlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(EnginePlay, TranscriptReplaysWithTheRules) {
  const auto r = RunEngine("play " + GetParam().args);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  ExpectReplays(GetParam(), r.out);
  EXPECT_EQ(RunEngine("play " + GetParam().args).out, r.out) << "not deterministic";
}

INSTANTIATE_TEST_SUITE_P(
    Games, EnginePlay,
    ::testing::Values(PlayCase{"level1", "--level 1", false, -1},
                      PlayCase{"level3_first_cell", "--level 3 --human first", false, -1},
                      PlayCase{"level5", "--level 5", false, -1},
                      PlayCase{"level2_computer_first", "--level 2 --first computer", true, -1},
                      PlayCase{"level4_random7", "--level 4 --first human --human random:7", false,
                               7},
                      PlayCase{"level1_random123_computer_first",
                               "--human random:123 --level 1 --first computer", true, 123}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(EnginePlayTranscript, ComputerOpensWithTheFreshGenerator) {
  const auto r = RunEngine("play --level 1 --first computer");
  ASSERT_EQ(r.status, 0);
  // Code 32 is cell (2, 3), the same opening that the game view makes with a fresh generator.
  EXPECT_TRUE(r.out.starts_with("2 32\n")) << r.out;
}

TEST(EnginePlayTranscript, FirstCellPolicyGameHasPassesAndEndsDecided) {
  const auto r = RunEngine("play --level 1");
  ASSERT_EQ(r.status, 0);
  // This is the game of the level1 case above, so that replay is known to go through the pass
  // branch.
  EXPECT_NE(r.out.find("1 pass\n"), std::string::npos);
  EXPECT_TRUE(r.out.starts_with("1 "));
}

TEST(EnginePlayBadInput, EachMistakeIsOneLineAndStatusTwo) {
  // The level is required, so the empty string is a mistake too. The long seed is a well-formed
  // number but does not fit in 32 bits.
  for (const char* args :
       {"", "--level", "--level 0", "--level 6", "--level x", "--level 3 --first",
        "--level 3 --first nobody", "--level 3 --human", "--level 3 --human last",
        "--level 3 --human random:", "--level 3 --human random:-4", "--level 3 --human random:12x",
        "--level 3 --human random:99999999999", "--level 3 --depth 2", "extra"}) {
    SCOPED_TRACE(args);
    const auto r = RunEngine(std::string("play ") + args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

}  // namespace
}  // namespace soribe
