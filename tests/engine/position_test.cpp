/*
 * Gives ReadPosition texts in a string stream and checks both the position it fills in and how far
 * it has read, an empty string being its sign of success.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/position_text.h"

namespace soribe {
namespace {

using engine::ReadPosition;

const std::string kStart =
    "........\n........\n........\n...12...\n...21...\n........\n........\n........\n";

TEST(PositionText, ReadsBoardCountsAndSettings) {
  Position p;
  // The blank line and the indent before the board are skipped. The count2 line replaces the two
  // discs counted on the board by 3, while the total stays 4.
  std::istringstream in("\n  " + kStart + "turn 1\ncount2 3\n");
  EXPECT_EQ(ReadPosition(in, p), "");
  EXPECT_EQ(p.At(3, 3), kPlayer1);
  EXPECT_EQ(p.At(4, 3), kPlayer2);
  EXPECT_EQ(p.SideToMove(), kPlayer1);
  EXPECT_EQ(p.Discs(), 4);
  EXPECT_EQ(p.Count(kPlayer1), 2);
  EXPECT_EQ(p.Count(kPlayer2), 3);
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
    Position p;
    std::istringstream in(c.bad + std::string(100000, '.') + "\n");
    EXPECT_NE(ReadPosition(in, p), "") << c.name;
    // The bad line is consumed with its line feed and nothing more: 9 bytes for the bad cell, 72 +
    // 9 = 81 for the unknown setting.
    EXPECT_EQ(in.tellg(), static_cast<std::streamoff>(c.bad.size())) << c.name;
  }
}

TEST(PositionText, ReadsNoMoreThanItsLimit) {
  Position p;
  std::istringstream in(kStart + std::string(10000, '\n'));
  const std::string error = ReadPosition(in, p);
  EXPECT_EQ(error,
            "position: more than 4096 bytes; a position is 8 board lines and at most 4 more");
  // One byte beyond the limit is enough to know that the input is too long.
  EXPECT_EQ(in.tellg(), 4097);
}

}  // namespace
}  // namespace soribe
