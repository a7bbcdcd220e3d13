#include "tools/sprites/icon_art.h"

#include <algorithm>
#include <cmath>

#include "tools/sprites/noise.h"
#include "tools/sprites/supersample.h"

namespace soribe::art {
namespace {

constexpr Colour kGreen = FromBytes(0, 140, 48);
constexpr Colour kLine = FromBytes(0, 0, 0);
constexpr Colour kBlackDisc = FromBytes(24, 24, 24);
constexpr Colour kWhiteDisc = FromBytes(250, 250, 250);
constexpr Colour kWhite = {1, 1, 1};

// From this size on the discs carry a gloss; smaller ones stay plain so
// that they read as black and white.
constexpr int kGlossFrom = 48;

// The piece's geometry in whole design pixels: lines `line` wide around each
// square (so twice that between squares), squares `square` wide, discs
// `disc` wide in the middle of their squares.
struct IconGeometry {
  int line;
  int square;
  int disc;
};

IconGeometry GeometryFor(int size) {
  const int line = std::max(1, static_cast<int>(std::lround(size / 32.0)));
  const int square = size / 2 - 2 * line;
  const int margin = std::max(1, static_cast<int>(std::lround(square * 0.15)));
  return {line, square, square - 2 * margin};
}

// A disc lit from the upper left: lighter up left, darker down right.
Colour DiscShade(Colour base, double u, double v, bool light, bool gloss) {
  const double tone = -0.5 * (u + v);  // about -0.7..0.7
  Colour c =
      light ? base * (0.9 + 0.12 * tone) : base + Colour{0.25, 0.25, 0.25} * std::fmax(0.0, tone);
  if (!gloss) return c;
  const double gu = (u + 0.35) / 0.3, gv = (v + 0.4) / 0.22;
  return Mix(c, kWhite, 0.45 * SmoothStep(1.0, 0.3, std::sqrt(gu * gu + gv * gv)));
}

}  // namespace

Image MakeIcon(int size, int scale) {
  Image icon(size * scale, size * scale);
  const IconGeometry g = GeometryFor(size);
  const int half = size / 2;
  const double radius = g.disc / 2.0;
  const bool gloss = size >= kGlossFrom;
  // Square 0 spans line..line+square, square 1 starts half+line.
  const auto squareOf = [=](double p) { return p < half ? 0 : 1; };
  const auto inSquare = [=](double p) {
    const double start = squareOf(p) == 0 ? g.line : half + g.line;
    return p >= start && p < start + g.square;
  };
  const auto colour = [=](double px, double py) {
    if (!inSquare(px) || !inSquare(py)) return kLine;
    const int col = squareOf(px), row = squareOf(py);
    const double left = col == 0 ? g.line : half + g.line, top = row == 0 ? g.line : half + g.line;
    const double centreX = left + g.square / 2.0, centreY = top + g.square / 2.0;
    const double u = (px - centreX) / radius, v = (py - centreY) / radius;
    if (u * u + v * v > 1.0) {
      // The square a little lighter up left, as if lit from there.
      const double across = ((px - left) + (py - top)) / (2.0 * g.square);
      return kGreen * (1.1 - 0.2 * across);
    }
    const bool white = col != row;
    return DiscShade(white ? kWhiteDisc : kBlackDisc, u, v, white, gloss);
  };
  PaintCell(
      icon, 0, 0, size * scale, size * scale, [](int, int) { return true; }, colour, 255, scale);
  return icon;
}

}  // namespace soribe::art
