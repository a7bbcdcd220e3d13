// The rectangles that carry a surface's changes to the screen: the logical
// rectangle of a change covers every device pixel it changed, odd edges
// included, and no more than the logical pixels those lie in.
#include "shell/qt_image.h"

#include <gtest/gtest.h>

#include <QRect>

namespace soribe {
namespace {

struct Change {
  int x, y, w, h;  // device pixels
  int scale;
  QRect logical;
};

TEST(QtImage, TheLogicalRectangleOfAChangeCoversEveryChangedDevicePixel) {
  const Change changes[] = {
      {0, 0, 1, 1, 1, QRect(0, 0, 1, 1)},          {3, 5, 7, 9, 1, QRect(3, 5, 7, 9)},
      {4, 6, 8, 10, 2, QRect(2, 3, 4, 5)},  // even edges: the halves exactly
      {5, 7, 2, 2, 2, QRect(2, 3, 2, 2)},   // odd start: the pixel before too
      {4, 6, 3, 5, 2, QRect(2, 3, 2, 3)},   // odd end: the pixel after too
      {5, 7, 3, 3, 2, QRect(2, 3, 2, 2)},   // odd start and width, even end
      {5, 7, 4, 4, 2, QRect(2, 3, 3, 3)},   // odd start and end
      {1, 1, 1, 1, 2, QRect(0, 0, 1, 1)},   // one pixel
      {1219, 953, 1, 1, 2, QRect(609, 476, 1, 1)},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(testing::Message() << "device (" << c.x << ", " << c.y << ") " << c.w << " x "
                                    << c.h << " at scale " << c.scale);
    const QRect logical = LogicalRect(c.x, c.y, c.w, c.h, c.scale);
    EXPECT_EQ(logical, c.logical);
    EXPECT_TRUE(DeviceRect(logical, c.scale).contains(QRect(c.x, c.y, c.w, c.h)));
  }
}

}  // namespace
}  // namespace soribe
