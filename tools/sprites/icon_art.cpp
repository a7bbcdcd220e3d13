#include "tools/sprites/icon_art.h"

#include <cmath>

#include "tools/sprites/supersample.h"

namespace soribe::art {
namespace {

constexpr Colour kGreen = FromBytes(0, 140, 48);
constexpr Colour kLine = FromBytes(0, 0, 0);
constexpr Colour kBlackDisc = FromBytes(24, 24, 24);
constexpr Colour kWhiteDisc = FromBytes(250, 250, 250);

// A disc lit from the upper left: lighter up left, darker down right.
Colour DiscShade(Colour base, double u, double v, bool light) {
  const double tone = -0.5 * (u + v);  // about -0.7..0.7
  if (light) return base * (0.9 + 0.12 * tone);
  return base + Colour{0.25, 0.25, 0.25} * std::fmax(0.0, tone);
}

}  // namespace

Image MakeIcon(int size, int scale) {
  Image icon(size * scale, size * scale);
  const int half = size / 2;
  const double centre[2] = {half / 2.0, half + half / 2.0};
  const double radius = size / 2 * 0.36;
  const auto onLine = [=](int p) { return p == 0 || p == half - 1 || p == half || p == size - 1; };
  const auto colour = [=](double px, double py) {
    const int ix = static_cast<int>(px), iy = static_cast<int>(py);
    if (onLine(ix) || onLine(iy)) return kLine;
    const int col = ix < half ? 0 : 1, row = iy < half ? 0 : 1;
    const double u = (px - centre[col]) / radius, v = (py - centre[row]) / radius;
    if (u * u + v * v > 1.0) return kGreen;
    const bool white = col != row;
    return DiscShade(white ? kWhiteDisc : kBlackDisc, u, v, white);
  };
  PaintCell(
      icon, 0, 0, size * scale, size * scale, [](int, int) { return true; }, colour, 255, scale);
  return icon;
}

}  // namespace soribe::art
