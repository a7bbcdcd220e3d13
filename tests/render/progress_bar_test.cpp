// The progress bar above the board: the empty strip, the full bar and the
// steps that fill it from left to right.
#include <gtest/gtest.h>

#include "render/layout.h"
#include "tests/support/render_fixture.h"

namespace soribe::testing {
namespace {

using namespace layout;

class ProgressBar : public RenderTest {
 protected:
  // The columns of row 60 painted in the bar colour.
  std::vector<int> BarColumns() {
    std::vector<int> columns;
    for (int x = 0; x < kClientWidth; ++x)
      if (platform.Window().GetPixel(x, 60) == kBarColor) columns.push_back(x);
    return columns;
  }
  bool RowIs(int y, int l, int r, Rgb c) {
    for (int x = l; x < r; ++x)
      if (platform.Window().GetPixel(x, y) != c) return false;
    return true;
  }
};

TEST_F(ProgressBar, StripAndFullBarCoverRows57To68) {
  painter.DrawProgressStrip(false);
  EXPECT_TRUE(RowIs(57, 205, 320, kStripColor));
  EXPECT_TRUE(RowIs(68, 205, 320, kStripColor));
  EXPECT_TRUE(RowIs(69, 205, 320, kBlack));
  EXPECT_EQ(platform.Window().GetPixel(204, 60), kBlack);
  EXPECT_EQ(platform.Window().GetPixel(320, 60), kBlack);
  painter.DrawProgressStrip(true);
  EXPECT_TRUE(RowIs(57, 205, 320, kBarColor));
  EXPECT_TRUE(RowIs(68, 205, 320, kBarColor));
  EXPECT_TRUE(RowIs(69, 205, 320, kBlack));
}

// Step P of T covers (320 − 115(T − P)/T) to (320 − 115(T − P − 1)/T).
TEST_F(ProgressBar, StepsFillTheBarFromLeftToRight) {
  struct Case {
    int done, total, l, r;
  };
  for (const Case& c : {Case{0, 3, 205, 244}, Case{1, 3, 244, 282}, Case{2, 3, 282, 320},
                        Case{0, 1, 205, 320}, Case{0, 200, 205, 206}, Case{2, 200, 207, 207}}) {
    platform.Window().FillRect(0, 0, kClientWidth, kClientHeight, kBlack);
    painter.DrawProgressStep(c.done, c.total);
    const std::vector<int> columns = BarColumns();
    const int l = columns.empty() ? c.l : columns.front();
    const int r = columns.empty() ? c.l : columns.back() + 1;
    EXPECT_EQ(l, c.l) << c.done << "/" << c.total;
    EXPECT_EQ(r, c.r) << c.done << "/" << c.total;
    EXPECT_TRUE(RowIs(69, 0, kClientWidth, kBlack));
  }
}

TEST_F(ProgressBar, AllStepsMakeTheFullBar) {
  for (int p = 0; p < 7; ++p) painter.DrawProgressStep(p, 7);
  EXPECT_EQ(BarColumns().size(), 115u);
  EXPECT_EQ(BarColumns().front(), 205);
}

// The search can visit more nodes than were counted; those steps must not
// draw past the bar's right end.
TEST_F(ProgressBar, StepsBeyondTheCountDrawNothing) {
  for (int p = 0; p < 5; ++p) painter.DrawProgressStep(p, 5);
  const Surface full = platform.Window();
  for (int p = 5; p < 12; ++p) painter.DrawProgressStep(p, 5);
  EXPECT_EQ(platform.Window(), full);
  painter.DrawProgressStep(0, 0);
  EXPECT_EQ(platform.Window(), full);
}

}  // namespace
}  // namespace soribe::testing
