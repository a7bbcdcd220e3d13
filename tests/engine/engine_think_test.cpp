/*
 * Feeds positions as text to the engine's think command and checks the printed line, a move code
 * of 10·y + x followed by the depth. Bad input must leave standard output empty and put one line
 * on standard error. The perft command is checked against known leaf counts from the start
 * position.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/engine_run.h"

namespace soribe {
namespace {

using testing::RunEngine;

const std::string kStart =
    "........\n........\n........\n...12...\n...21...\n........\n........\n........\n";

// A middle-game position with player 2 to move.
const std::string kMiddle =
    "..1222..\n..2122..\n2212221.\n22121...\n2.212...\n..1.2...\n........\n........\n";

// Without a turn line player 2 moves. Code 32 is the cell x = 2, y = 3, which takes the disc at
// (3,3).
TEST(EngineThink, OpeningUsesTheFreshGenerator) {
  const auto r = RunEngine("think", kStart);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "32 4\n");
  EXPECT_EQ(r.err, "");
}

TEST(EngineThink, ReportsTheScheduledDepthAndStats) {
  // The board holds 26 discs but the text declares 48, and the requested depth 3 is reported as 4.
  // No particular move is demanded.
  const auto r = RunEngine("think --level 2 --depth 3 --stats", kMiddle + "discs 48\n");
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
  EXPECT_TRUE(r.out.ends_with(" 4\n")) << r.out;
  EXPECT_TRUE(r.err.starts_with("nodes ")) << r.err;
  EXPECT_NE(r.err.find(" us "), std::string::npos);
}

TEST(EngineThink, PlaysForTheNamedPlayer) {
  // Player 1 could play (2,4), (3,5), (4,2) or (5,3).
  const auto p1 = RunEngine("think --level 1", kStart + "turn 1\ndiscs 5\n");
  EXPECT_EQ(p1.status, 0);
  EXPECT_EQ(p1.out, "42 1\n");  // (2,4): the lowest x among equal moves
}

TEST(EngineInput, BadInputIsOneLineOnStandardErrorAndStatusTwo) {
  struct Case {
    const char* name;
    std::string args;
    std::string input;
  };
  // A row takes nine bytes with its line feed, so substr(9) drops the first row and substr(36) the
  // first four, which the bad text replaces. Two lone discs in opposite corners leave neither
  // player anything to flip.
  const Case cases[] = {
      {"no command", "", ""},
      {"unknown command", "ponder", kStart},
      {"unknown option", "think --colour red", kStart},
      {"level out of range", "think --level 6", kStart},
      {"level not a number", "think --level four", kStart},
      {"depth zero", "think --depth 0", kStart},
      {"option without value", "think --level", kStart},
      {"short board", "think", "........\n........\n"},
      {"long line", "think", "........x\n" + kStart.substr(9)},
      {"foreign character", "think",
       "........\n........\n........\n...1x...\n" + kStart.substr(36)},
      {"turn 3", "think", kStart + "turn 3\n"},
      {"unknown line", "think", kStart + "colour 2\n"},
      {"count out of range", "think", kStart + "count1 65\n"},
      {"no legal move", "think",
       "1.......\n........\n........\n........\n"
       "........\n........\n........\n.......2\n"},
      {"opening off the start position", "think", kMiddle + "discs 4\n"},
      {"perft without depth", "perft", ""},
      {"perft negative", "perft -1", ""},
      {"perft not a number", "perft 3x", ""},
  };
  for (const Case& c : cases) {
    const auto r = RunEngine(c.args, c.input);
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
  }
}

TEST(EnginePerft, AgreesWithThePublishedCounts) {
  // Indexed by depth, so the loop's bound of 8 must go with the nine entries. Depth 0 counts the
  // start position itself as one leaf.
  const char* expected[] = {"1", "4", "12", "56", "244", "1396", "8200", "55092", "390216"};
  for (int depth = 0; depth <= 8; ++depth)
    EXPECT_EQ(RunEngine("perft " + std::to_string(depth)).out, std::string(expected[depth]) + "\n")
        << "depth " << depth;
}

}  // namespace
}  // namespace soribe
