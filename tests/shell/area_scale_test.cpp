// Area averaging as the board widget scales the surface to screens between
// the surface's densities: every line keeps its weight wherever it falls,
// and a part brought up to date alone matches a scaling of the whole.
#include "shell/area_scale.h"

#include <gtest/gtest.h>

#include <QImage>

namespace soribe {
namespace {

// A picture whose every pixel differs from its neighbours.
QImage Busy(QSize size, int seed) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      image.setPixel(x, y,
                     qRgb((x * 37 + y * 11 + seed) % 256, (x * 5 + y * 71 + seed) % 256,
                          (x * y + seed) % 256));
  return image;
}

QImage Scaled(const AreaScale& scale, const QImage& picture) {
  QImage result(scale.To(), QImage::Format_RGB32);
  scale.Scale(picture, result, result.rect());
  return result;
}

// A black column one picture pixel wide on white, at each place across a
// repeat of the result's pixel grid: the result's columns always carry the
// same amount of black, three quarters of a pixel at 0.75.
TEST(AreaScale, EveryLineKeepsItsWeight) {
  const AreaScale scale(QSize(16, 4), QSize(12, 3), 0.75);
  for (int column = 0; column < 16; ++column) {
    QImage picture(16, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 4; ++y) picture.setPixel(column, y, qRgb(0, 0, 0));
    const QImage result = Scaled(scale, picture);
    int black = 0;
    for (int x = 0; x < 12; ++x) black += 255 - qRed(result.pixel(x, 1));
    EXPECT_NEAR(black, 0.75 * 255, 1) << "line at column " << column;
  }
}

// The picture changes in a rectangle; the result's pixels that Covering
// names, scaled again, make the result a scaling of the new picture. Odd
// and even rectangles, at the edges too, and a result whose last row
// reaches past the picture (715.5 rows scaled from 954).
TEST(AreaScale, APartUpdatedAloneMatchesTheWhole) {
  struct Case {
    QSize from, to;
    double factor;
    QRect changed;
  };
  const Case cases[] = {
      {QSize(40, 30), QSize(30, 23), 0.75, QRect(0, 0, 1, 1)},
      {QSize(40, 30), QSize(30, 23), 0.75, QRect(5, 7, 3, 9)},
      {QSize(40, 30), QSize(30, 23), 0.75, QRect(4, 8, 8, 4)},
      {QSize(40, 30), QSize(30, 23), 0.75, QRect(39, 29, 1, 1)},
      {QSize(40, 30), QSize(30, 23), 0.75, QRect(30, 20, 20, 20)},
      {QSize(40, 30), QSize(25, 19), 0.625, QRect(11, 3, 5, 2)},
      {QSize(40, 30), QSize(35, 27), 0.875, QRect(1, 1, 37, 27)},
      {QSize(1220, 954), QSize(915, 716), 0.75, QRect(601, 941, 13, 13)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.from.width() << "x" << c.from.height() << " at " << c.factor << ", change at "
                 << c.changed.x() << "," << c.changed.y() << " " << c.changed.width() << "x"
                 << c.changed.height());
    const AreaScale scale(c.from, c.to, c.factor);
    QImage picture = Busy(c.from, 1);
    QImage result = Scaled(scale, picture);
    const QImage changed = Busy(c.from, 99);
    const QRect inside = c.changed & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
      for (int x = inside.left(); x <= inside.right(); ++x)
        picture.setPixel(x, y, changed.pixel(x, y));
    scale.Scale(picture, result, scale.Covering(c.changed));
    EXPECT_EQ(result, Scaled(scale, picture));
  }
}

}  // namespace
}  // namespace soribe
