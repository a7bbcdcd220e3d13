#include "engine/position_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace soribe {
namespace {

using engine::ReadPosition;

const std::string kStart =
    "........\n........\n........\n...12...\n...21...\n........\n........\n........\n";

TEST(PositionText, ReadsBoardCountsAndSettings) {
  GameState g;
  std::istringstream in("\n  " + kStart + "turn 1\ncount2 3\n");
  EXPECT_EQ(ReadPosition(in, g), "");
  EXPECT_EQ(g.m_nBoard[3][3], 1);
  EXPECT_EQ(g.m_nBoard[4][3], 2);
  EXPECT_EQ(g.m_nTurn, 1);
  EXPECT_EQ(g.m_nDiscs, 4);
  EXPECT_EQ(g.m_nCount[0], 2);
  EXPECT_EQ(g.m_nCount[1], 3);
}

// What follows a line that cannot belong to a position is never read, so
// endless input ends there.
TEST(PositionText, StopsReadingAtTheFirstLineThatCannotBelong) {
  struct Case {
    const char* name;
    std::string bad;
  };
  const Case cases[] = {
      {"bad cell", "...x....\n"},
      {"long board line", ".........\n"},
      {"unknown setting", kStart + "colour 2\n"},
      {"setting out of range", kStart + "turn 3\n"},
  };
  for (const Case& c : cases) {
    GameState g;
    std::istringstream in(c.bad + std::string(100000, '.') + "\n");
    EXPECT_NE(ReadPosition(in, g), "") << c.name;
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(c.bad.size())) << c.name;
  }
}

TEST(PositionText, ReadsNoMoreThanItsLimit) {
  GameState g;
  std::istringstream in(kStart + std::string(10000, '\n'));
  const std::string error = ReadPosition(in, g);
  EXPECT_EQ(error,
            "position: more than 4096 bytes; a position is 8 board lines and at most 4 more");
  EXPECT_EQ(in.tellg(), 4097);
}

}  // namespace
}  // namespace soribe
