// The engine's streams under strain: endless or huge input ends at once
// with an error, and output that cannot be written is an error.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "tests/support/engine_run.h"
#include "tests/support/sanitizer.h"

namespace soribe {
namespace {

using testing::RunEngineShell;

using testing::kAddressSanitizer;

const std::string kStart =
    "........\n........\n........\n...12...\n...21...\n........\n........\n........\n";

// A limit of 1 GB on the engine's address space, unless the sanitizer's
// shadow memory needs it.
std::string Limited() { return kAddressSanitizer ? "" : "ulimit -v 1048576; "; }

TEST(EngineInput, HugeInputEndsWithAnErrorBeforeItIsRead) {
  struct Case {
    const char* name;
    std::string feed;
  };
  const Case cases[] = {
      {"300 MB of board lines", "yes ........ | head -c 300000000"},
      {"one line of 300 MB", "head -c 300000000 /dev/zero | tr '\\0' '.'"},
      {"endless blank lines", "yes ''"},
  };
  for (const Case& c : cases) {
    const auto r = RunEngineShell(Limited() + c.feed + " | $ENGINE think");
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find("position"), std::string::npos) << c.name << ": " << r.err;
  }
}

struct OutputCase {
  const char* name;
  std::string command;
};

const OutputCase kOutputCases[] = {
    {"think", "think < $START"},
    {"perft", "perft 3"},
    {"play", "play --level 1"},
    {"render", "render < $START"},
};

TEST(EngineOutput, AFullDiskIsAnErrorOfOneLine) {
  for (const OutputCase& c : kOutputCases) {
    const auto r = RunEngineShell("$ENGINE " + c.command + " > /dev/full", kStart);
    EXPECT_NE(r.status, 0) << c.name;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find("cannot write standard output"), std::string::npos)
        << c.name << ": " << r.err;
  }
}

TEST(EngineOutput, AClosedPipeIsAnErrorOfOneLine) {
  for (const OutputCase& c : kOutputCases) {
    // Standard output is a pipe whose reading end is already closed.
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const auto r = RunEngineShell("$ENGINE " + c.command + " >&" + std::to_string(ends[1]), kStart);
    ::close(ends[1]);
    EXPECT_NE(r.status, 0) << c.name;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.name << ": " << r.err;
    EXPECT_NE(r.err.find("cannot write standard output"), std::string::npos)
        << c.name << ": " << r.err;
  }
}

}  // namespace
}  // namespace soribe
