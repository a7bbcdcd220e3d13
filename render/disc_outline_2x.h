// The disc shape at twice the resolution, for screens that draw at 2x: a
// 100 x 82 cell whose disc is the ellipse filling the cell, taken at pixel
// centres. It is the closest ellipse to the 50 x 41 shape; the few pixels
// where a halved 2x disc differs lie on the edge. Its outline follows from the
// shape by the same rule as at 1x: every pixel inside the disc with a direct
// neighbour (left, right, above, below) outside it or beyond the cell.
#pragma once

#include <array>

#include "render/disc_outline.h"
#include "res/sprite_sheets.h"

namespace soribe {

inline constexpr int kDiscWidth2x = 2 * kDiscWidth;    // 100
inline constexpr int kDiscHeight2x = 2 * kDiscHeight;  // 82

// Whether pixel (x, y) of a 2x disc cell lies inside the disc; false beyond
// the cell. Exact in integers: the pixel centre (x + 1/2, y + 1/2) lies
// inside the ellipse with the cell's centre and half its sides as radii.
constexpr bool InsideDisc2x(int x, int y) {
  if (x < 0 || x >= kDiscWidth2x || y < 0 || y >= kDiscHeight2x) return false;
  const long long u = 2LL * x + 1 - kDiscWidth2x;  // twice the distance from the centre
  const long long v = 2LL * y + 1 - kDiscHeight2x;
  const long long w = kDiscWidth2x, h = kDiscHeight2x;
  return u * u * h * h + v * v * w * w <= w * w * h * h;
}

constexpr bool OnDiscOutline2x(int x, int y) {
  return InsideDisc2x(x, y) && (!InsideDisc2x(x - 1, y) || !InsideDisc2x(x + 1, y) ||
                                !InsideDisc2x(x, y - 1) || !InsideDisc2x(x, y + 1));
}

constexpr int CountDiscOutline2x() {
  int n = 0;
  for (int x = 0; x < kDiscWidth2x; ++x)
    for (int y = 0; y < kDiscHeight2x; ++y) n += OnDiscOutline2x(x, y);
  return n;
}

inline constexpr int kOutlinePoints2x = CountDiscOutline2x();

// Column by column, x = 0..99, rows ascending within a column.
constexpr std::array<OutlinePoint, kOutlinePoints2x> MakeDiscOutline2x() {
  std::array<OutlinePoint, kOutlinePoints2x> outline{};
  int n = 0;
  for (int x = 0; x < kDiscWidth2x; ++x)
    for (int y = 0; y < kDiscHeight2x; ++y)
      if (OnDiscOutline2x(x, y)) outline[n++] = {x, y};
  return outline;
}

inline constexpr std::array<OutlinePoint, kOutlinePoints2x> kDiscOutline2x = MakeDiscOutline2x();

}  // namespace soribe
