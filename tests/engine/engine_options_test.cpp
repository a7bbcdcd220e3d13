// The engine's command line as scripts use it: version, help per command,
// "--opt=value" beside "--opt value", and one wording for bad numbers.
#include <gtest/gtest.h>

#include "tests/support/engine_run.h"

namespace soribe {
namespace {

using testing::RunEngine;

// Eight lines of eight cells, a dot for an empty one, each ended by a line feed: 72 bytes in all.
const std::string kStart =
    "........\n........\n........\n...12...\n...21...\n........\n........\n........\n";

TEST(EngineOptions, VersionIsTheProjectVersion) {
  const auto r = RunEngine("--version");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "soribe-engine 1.0.0\n");
  EXPECT_EQ(r.err, "");
}

// A help request must succeed without a position on standard input and leave standard error empty.
TEST(EngineOptions, EachCommandHasItsOwnHelp) {
  struct Case {
    std::string args;
    std::string firstLine;
    bool explainsPosition;
  };
  const Case cases[] = {
      {"think --help", "usage: soribe-engine think [--level L] [--depth D] [--stats] < position\n",
       true},
      {"perft --help", "usage: soribe-engine perft N\n", false},
      {"play -h",
       "usage: soribe-engine play --level L [--first human|computer] "
       "[--human first|random:SEED] [--record]\n",
       false},
      {"replay --help", "usage: soribe-engine replay < record\n", false},
      {"render --help",
       "usage: soribe-engine render [--style S] [--discs P1,P2] "
       "[--progress on|off] [--scale 1|2] < position > board.png\n",
       true},
      // Help wins over options that would be refused.
      {"think --level 9 --help", "usage: soribe-engine think", true},
  };
  for (const Case& c : cases) {
    const auto r = RunEngine(c.args);
    EXPECT_EQ(r.status, 0) << c.args;
    EXPECT_TRUE(r.out.starts_with(c.firstLine)) << c.args << ": " << r.out;
    // Checked in both directions: a help text that explains the position where it should not fails
    // as well as one that leaves it out.
    EXPECT_EQ(r.out.find("The position: 8 lines") != std::string::npos, c.explainsPosition)
        << c.args;
    EXPECT_EQ(r.err, "") << c.args;
  }
  const auto overview = RunEngine("--help");
  EXPECT_EQ(overview.status, 0);
  EXPECT_NE(overview.out.find("soribe-engine <command> --help"), std::string::npos);
  EXPECT_NE(overview.out.find("'--opt=value'"), std::string::npos);
}

TEST(EngineOptions, ValueAfterAnEqualsSignIsTheSameAsTheNextArgument) {
  struct Case {
    std::string spaced;
    std::string joined;
    std::string input;
  };
  // The random player gets a fixed seed, 7, so that both games can run the same way.
  const Case cases[] = {
      {"think --level 1 --depth 2", "think --level=1 --depth=2", kStart + "turn 1\ndiscs 5\n"},
      {"play --level 1 --first computer --human random:7",
       "play --level=1 --first=computer --human=random:7", ""},
      {"render --style 3 --discs 2,3 --progress on", "render --style=3 --discs=2,3 --progress=on",
       kStart},
  };
  for (const Case& c : cases) {
    const auto spaced = RunEngine(c.spaced, c.input);
    const auto joined = RunEngine(c.joined, c.input);
    // The spaced run has to succeed and print something first; two runs that both failed with
    // empty output would otherwise compare as equal.
    EXPECT_EQ(spaced.status, 0) << c.spaced << ": " << spaced.err;
    EXPECT_FALSE(spaced.out.empty()) << c.spaced;
    EXPECT_EQ(joined.status, 0) << c.joined << ": " << joined.err;
    EXPECT_EQ(joined.out, spaced.out) << c.joined;
  }
}

TEST(EngineOptions, BadOptionsAreNamedInOneWording) {
  struct Case {
    std::string args;
    std::string err;
  };
  // Several limits are tried one step outside, such as level 0 and style 10, and the seed
  // 4294967296 is one above the largest 32-bit number. The value +3 is refused for its sign
  // although 3 is in range, and the twenty-digit depth comes back as typed, so it must not wrap
  // around into the range. An empty value after the equals sign is a bad number, while a missing
  // one has its own message.
  const Case cases[] = {
      {"think --level 9", "soribe-engine think: --level must be a number from 1 to 5, not '9'\n"},
      {"think --level=", "soribe-engine think: --level must be a number from 1 to 5, not ''\n"},
      {"think --depth=+3",
       "soribe-engine think: --depth must be a number from 1 to 60, not '+3'\n"},
      {"think --depth 99999999999999999999",
       "soribe-engine think: --depth must be a number from 1 to 60, not '99999999999999999999'\n"},
      {"render --style 10",
       "soribe-engine render: --style must be a number from 0 to 9, not '10'\n"},
      {"play --level 0", "soribe-engine play: --level must be a number from 1 to 5, not '0'\n"},
      {"play --level 1 --human random:x",
       "soribe-engine play: the SEED of --human random:SEED must be a number from 0 to "
       "4294967295, not 'x'\n"},
      {"play --level 1 --human random:4294967296",
       "soribe-engine play: the SEED of --human random:SEED must be a number from 0 to "
       "4294967295, not '4294967296'\n"},
      {"perft 61", "soribe-engine perft: the depth N must be a number from 0 to 60, not '61'\n"},
      {"perft 3x", "soribe-engine perft: the depth N must be a number from 0 to 60, not '3x'\n"},
      {"think --stats=yes", "soribe-engine think: option --stats takes no value\n"},
      {"think --depth", "soribe-engine think: option --depth needs a value\n"},
      {"think 3", "soribe-engine think: unexpected argument '3'\n"},
      {"think --colour=red", "soribe-engine think: unknown option '--colour=red'\n"},
  };
  for (const Case& c : cases) {
    // Every case gets a valid position, so that the arguments alone can be the reason for the
    // refusal.
    const auto r = RunEngine(c.args, kStart);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    // The whole text is compared, from the program's name to the line feed, so a new wording must
    // be entered in the table too.
    EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
}  // namespace soribe
