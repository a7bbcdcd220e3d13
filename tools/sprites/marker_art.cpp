#include "tools/sprites/marker_art.h"

#include <cmath>

#include "res/sprite_sheets.h"
#include "tools/sprites/noise.h"
#include "tools/sprites/supersample.h"

namespace soribe::art {
namespace {

constexpr Colour kWhite = {1, 1, 1};

constexpr Colour kMarkerBase[kDiscTypes] = {
    FromBytes(40, 100, 235),
    FromBytes(225, 40, 45),
    FromBytes(240, 185, 10),
    FromBytes(25, 180, 80),
};

// Centred on the middle of a disc standing in the same board square.
constexpr double kCentreX = 15.5, kCentreY = 13.5, kRadiusX = 12.5, kRadiusY = 10.0;
constexpr double kRingInner = 0.58;

double Radius(double px, double py) {
  const double u = (px - kCentreX) / kRadiusX, v = (py - kCentreY) / kRadiusY;
  return std::sqrt(u * u + v * v);
}

// A ring, rounded like a torus and lit from the upper left, around a pale
// tinted centre.
Colour MarkerColour(Colour base, double px, double py) {
  const double u = (px - kCentreX) / kRadiusX, v = (py - kCentreY) / kRadiusY;
  const double r = std::sqrt(u * u + v * v);
  if (r < kRingInner) {
    const double glow = 0.55 + 0.2 * (r / kRingInner) + 0.1 * (u + v);
    return Mix(base, kWhite, glow);
  }
  const double across = (r - kRingInner) / (1 - kRingInner) * 2 - 1;  // -1 inner, 1 outer edge
  const double toLight = r > 0 ? -(u + 1.3 * v) / (r * 1.64) : 0;     // 1 facing up left
  const double bulge = std::sqrt(std::fmax(0.0, 1 - across * across));
  double shade = 0.5 + 0.45 * bulge + 0.35 * toLight * (1 - bulge * 0.5);
  Colour c = base * shade;
  const double shine = SmoothStep(0.55, 0.95, bulge) * SmoothStep(0.3, 0.9, toLight);
  return Mix(c, kWhite, 0.6 * shine);
}

}  // namespace

// Slightly inside the ellipse, so no lone pixel sticks out at its ends.
bool InsideMarker(int x, int y, int scale) {
  return Radius((x + 0.5) / scale, (y + 0.5) / scale) < 0.97;
}

void PaintMarker(Image& image, int left, int top, int discType, int scale) {
  const Colour base = kMarkerBase[discType];
  PaintCell(
      image, left, top, kHintWidth * scale, kHintHeight * scale,
      [scale](int x, int y) { return InsideMarker(x, y, scale); },
      [base](double px, double py) { return MarkerColour(base, px, py); }, kSpriteCeiling, scale);
}

void PaintMarkerMask(Image& image, int left, int top, int scale) {
  for (int y = 0; y < kHintHeight * scale; ++y)
    for (int x = 0; x < kHintWidth * scale; ++x)
      image.Set(left + x, top + y, InsideMarker(x, y, scale) ? kBlackPixel : kWhitePixel);
}

}  // namespace soribe::art
