// The disc shape derived from the outline table must have exactly the
// table's positions as its edge pixels; otherwise edge smoothing would blend
// pixels in the middle of a disc or leave a hard edge somewhere.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "render/disc_outline.h"
#include "render/disc_outline_2x.h"

namespace soribe {
namespace {

bool OnEdge(int x, int y) {
  return InsideDisc(x, y) && (!InsideDisc(x - 1, y) || !InsideDisc(x + 1, y) ||
                              !InsideDisc(x, y - 1) || !InsideDisc(x, y + 1));
}

TEST(DiscOutline, EdgeOfDerivedShapeIsExactlyTheTable) {
  std::set<std::pair<int, int>> table;
  for (const OutlinePoint& p : kDiscOutline) {
    ASSERT_TRUE(p.x >= 0 && p.x < kDiscWidth && p.y >= 0 && p.y < kDiscHeight) << p.x << "," << p.y;
    EXPECT_TRUE(table.insert({p.x, p.y}).second) << "twice: " << p.x << "," << p.y;
  }
  std::set<std::pair<int, int>> edge;
  for (int x = 0; x < kDiscWidth; ++x)
    for (int y = 0; y < kDiscHeight; ++y)
      if (OnEdge(x, y)) edge.insert({x, y});
  EXPECT_EQ(edge, table);
  EXPECT_EQ(edge.size(), 128u);
}

TEST(DiscOutline, ShapeIsOneRoundDisc) {
  // Every column holds one unbroken run, the widest in the middle, and the
  // cell is touched on all four sides.
  int area = 0;
  for (int x = 0; x < kDiscWidth; ++x) {
    const DiscSpan span = DiscColumnSpan(x);
    ASSERT_LE(span.first, span.last) << "column " << x;
    area += span.last - span.first + 1;
  }
  EXPECT_EQ(DiscColumnSpan(0).first, 15);
  EXPECT_EQ(DiscColumnSpan(49).last, 24);
  EXPECT_EQ(DiscColumnSpan(25).first, 0);
  EXPECT_EQ(DiscColumnSpan(25).last, 40);
  EXPECT_FALSE(InsideDisc(0, 0));
  EXPECT_FALSE(InsideDisc(49, 40));
  EXPECT_TRUE(InsideDisc(25, 20));
  // Close to an ellipse of 50 x 41: pi * 25 * 20.5 is about 1610.
  EXPECT_NEAR(area, 1610, 60);
}

// The 2x shape: one round disc touching all four sides of its 100 x 82
// cell, and an outline table that lists each of its edge pixels once.
TEST(DiscOutline2x, ShapeIsOneRoundDiscAndTheTableItsEdge) {
  int area = 0;
  for (int x = 0; x < kDiscWidth2x; ++x) {
    int runs = 0;
    for (int y = 0; y < kDiscHeight2x; ++y) {
      area += InsideDisc2x(x, y);
      runs += InsideDisc2x(x, y) && !InsideDisc2x(x, y - 1);
    }
    EXPECT_EQ(runs, 1) << "column " << x;
  }
  EXPECT_TRUE(InsideDisc2x(0, 40) && InsideDisc2x(99, 41) && InsideDisc2x(50, 0) &&
              InsideDisc2x(49, 81));
  EXPECT_FALSE(InsideDisc2x(0, 0) || InsideDisc2x(99, 81) || InsideDisc2x(100, 41));
  // pi * 50 * 41 is about 6440; four times the 1x area is 6476.
  EXPECT_NEAR(area, 6440, 60);

  std::set<std::pair<int, int>> table;
  for (const OutlinePoint& p : kDiscOutline2x) {
    EXPECT_TRUE(table.insert({p.x, p.y}).second) << "twice: " << p.x << "," << p.y;
    const bool edge = !InsideDisc2x(p.x - 1, p.y) || !InsideDisc2x(p.x + 1, p.y) ||
                      !InsideDisc2x(p.x, p.y - 1) || !InsideDisc2x(p.x, p.y + 1);
    EXPECT_TRUE(InsideDisc2x(p.x, p.y) && edge) << p.x << "," << p.y;
  }
  // About twice the 128 positions at 1x.
  EXPECT_NEAR(static_cast<int>(table.size()), 256, 16);
}

}  // namespace
}  // namespace soribe
