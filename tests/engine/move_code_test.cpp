// The move code the engine prints, 10·y + x, both ways.
#include "engine/move_code.h"

#include <gtest/gtest.h>

namespace soribe::engine {
namespace {

struct CodeCase {
  Cell cell;
  int code;
};
constexpr CodeCase kCodes[] = {{{0, 0}, 0}, {{7, 0}, 7}, {{2, 3}, 32}, {{4, 5}, 54}, {{7, 7}, 77}};

TEST(MoveCode, TenTimesYPlusXBothWays) {
  for (const CodeCase& c : kCodes) {
    EXPECT_EQ(MoveCode(c.cell), c.code) << c.code;
    EXPECT_EQ(CodeCell(c.code), c.cell) << c.code;
  }
}

}  // namespace
}  // namespace soribe::engine
