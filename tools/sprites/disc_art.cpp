#include "tools/sprites/disc_art.h"

#include <cmath>

#include "render/disc_outline.h"
#include "render/disc_outline_2x.h"
#include "res/sprite_sheets.h"
#include "tools/sprites/noise.h"
#include "tools/sprites/supersample.h"

namespace soribe::art {
namespace {

constexpr Colour kWhite = {1, 1, 1};

// Base colours by disc type: blue, red, yellow, green.
constexpr Colour kDiscBase[kDiscTypes] = {
    FromBytes(30, 84, 214),
    FromBytes(212, 28, 34),
    FromBytes(242, 190, 18),
    FromBytes(28, 184, 78),
};

// The whole disc is an ellipse filling the cell; its top face is a slightly
// smaller ellipse raised above the centre, so that the counter's side shows
// as a band along the bottom edge.
constexpr double kCentreX = 25.0, kCentreY = 20.5, kRadiusX = 25.0, kRadiusY = 20.5;
constexpr double kFaceY = 18.7, kFaceRadiusX = 23.4, kFaceRadiusY = 17.7;

struct Vec {
  double x, y, z;
};
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Normalized(Vec v) {
  const double n = std::sqrt(Dot(v, v));
  return {v.x / n, v.y / n, v.z / n};
}
double Power(double v, int n) {
  double r = 1;
  for (int i = 0; i < n; ++i) r *= v;
  return r;
}

constexpr double kQuarterTurn = 1.5707963267948966;

const Vec kLight = Normalized({-0.45, -0.7, 0.65});
const Vec kHalfway = Normalized({kLight.x, kLight.y, kLight.z + 1});

// The top face: a shallow dome whose edge rolls off into a rounded rim.
// `turn` is how far the disc is turned about its vertical axis, in radians
// (positive: the face turned towards the right), which turns the
// surface against the light.
Colour FaceColour(Colour base, double u, double v, double turn) {
  const double r = std::sqrt(u * u + v * v);
  double tilt = 0.3 * r + 0.6 * SmoothStep(0.8, 1.0, r);
  if (tilt > 0.95) tilt = 0.95;
  const double dx = r > 0 ? u / r : 0, dy = r > 0 ? v / r : 0;
  const Vec dome = {dx * tilt, dy * tilt, std::sqrt(1 - tilt * tilt)};
  const double c = std::cos(turn), s = std::sin(turn);
  const Vec normal = {dome.x * c + dome.z * s, dome.y, dome.z * c - dome.x * s};
  const double diffuse = std::fmax(0.0, Dot(normal, kLight));
  Colour colour = base * (0.42 + 0.72 * diffuse);
  // A soft window-shaped reflection up left and a sharp specular point.
  const double gu = (u + 0.36) / 0.34, gv = (v + 0.5) / 0.2;
  const double gloss = SmoothStep(1.0, 0.35, std::sqrt(gu * gu + gv * gv)) * 0.6 * c;
  colour = Mix(colour, kWhite, gloss);
  const double specular = Power(std::fmax(0.0, Dot(normal, kHalfway)), 60) * 0.7;
  return colour + kWhite * specular;
}

// The counter's side: darker, lit from the left like a cylinder.
Colour SideColour(Colour base, double u) {
  const double light = 0.5 - 0.5 * u;
  return base * (0.28 + 0.3 * light);
}

Colour DiscColour(int discType, double px, double py, double turn = 0) {
  const Colour base = kDiscBase[discType];
  const double fu = (px - kCentreX) / kFaceRadiusX, fv = (py - kFaceY) / kFaceRadiusY;
  if (fu * fu + fv * fv <= 1.0) return FaceColour(base, fu, fv, turn);
  return SideColour(base, (px - kCentreX) / kRadiusX) * (0.75 + 0.25 * std::cos(turn));
}

// The disc shape in pixels of a cell painted at `scale` (1 or 2).
bool Inside(int scale, int x, int y) { return scale == 2 ? InsideDisc2x(x, y) : InsideDisc(x, y); }

bool OnOutline(int scale, int x, int y) {
  return Inside(scale, x, y) && (!Inside(scale, x - 1, y) || !Inside(scale, x + 1, y) ||
                                 !Inside(scale, x, y - 1) || !Inside(scale, x, y + 1));
}

// Within one drawing unit of the outside: the outline and, at 2x, the ring
// of pixels just inside it.
bool InDarkEdge(int scale, int x, int y) {
  if (OnOutline(scale, x, y)) return true;
  if (scale == 1 || !Inside(scale, x, y)) return false;
  return OnOutline(scale, x - 1, y) || OnOutline(scale, x + 1, y) || OnOutline(scale, x, y - 1) ||
         OnOutline(scale, x, y + 1);
}

// Darkens the rim of the disc, one drawing unit wide, so the counter has a
// crisp dark edge (edge smoothing later blends its outermost pixels with the
// board square).
ColourAt WithDarkEdge(ColourAt colour, int scale) {
  return [colour, scale](double px, double py) {
    const Colour c = colour(px, py);
    const int x = static_cast<int>(px * scale), y = static_cast<int>(py * scale);
    return InDarkEdge(scale, x, y) ? c * 0.55 : c;
  };
}

void PaintDiscShape(Image& image, int left, int top, int scale, const ColourAt& colour) {
  PaintCell(
      image, left, top, kDiscWidth * scale, kDiscHeight * scale,
      [scale](int x, int y) { return Inside(scale, x, y); }, WithDarkEdge(colour, scale),
      kSpriteCeiling, scale);
}

}  // namespace

void PaintDisc(Image& image, int left, int top, int discType, int scale) {
  PaintDiscShape(image, left, top, scale,
                 [discType](double px, double py) { return DiscColour(discType, px, py); });
}

void PaintFlipFrame(Image& image, int left, int top, int first, int second, int column, int scale) {
  if (column <= 0) return PaintDisc(image, left, top, first, scale);
  if (column >= kFlipFrames - 1) return PaintDisc(image, left, top, second, scale);
  // The disc turns a quarter turn about its vertical axis over the frames,
  // like a block with the first colour on its front and the second on its
  // right-hand side: each face is drawn squeezed into its share of the disc,
  // its gloss and shading turning with it. The shares follow the faces'
  // foreshortening, cos and sin of the angle, so the edge between them is a
  // half-ellipse that starts at the right-hand edge, is straight at half
  // way and reaches the left-hand edge at the last frame.
  const double angle = kQuarterTurn * column / (kFlipFrames - 1);
  const double firstShare = std::cos(angle) / (std::cos(angle) + std::sin(angle));
  PaintDiscShape(image, left, top, scale, [=](double px, double py) {
    const double u = (px - kCentreX) / kRadiusX, v = (py - kCentreY) / kRadiusY;
    const double half = std::fmax(0.05, std::sqrt(std::fmax(0.0, 1 - v * v)));
    const double edge = half * (2 * firstShare - 1);
    if (u < edge) {
      const double squeezed = -half + (u + half) * half / (firstShare * half);
      return DiscColour(first, kCentreX + squeezed * kRadiusX, py, -angle);
    }
    const double squeezed = half - (half - u) * half / ((1 - firstShare) * half);
    return DiscColour(second, kCentreX + squeezed * kRadiusX, py, kQuarterTurn - angle);
  });
}

void PaintDiscMask(Image& image, int left, int top, int scale) {
  for (int y = 0; y < kDiscHeight * scale; ++y)
    for (int x = 0; x < kDiscWidth * scale; ++x)
      image.Set(left + x, top + y, Inside(scale, x, y) ? kBlackPixel : kWhitePixel);
}

}  // namespace soribe::art
