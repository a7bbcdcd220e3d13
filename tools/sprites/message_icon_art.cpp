#include "tools/sprites/message_icon_art.h"

#include <algorithm>
#include <cmath>

#include "tools/sprites/supersample.h"

namespace soribe::art {
namespace {

constexpr Colour kBlack = {0, 0, 0};
constexpr Colour kWhite = {1, 1, 1};
constexpr Colour kYellow = FromBytes(250, 204, 40);
constexpr Colour kYellowRim = FromBytes(150, 104, 0);
constexpr Colour kBlue = FromBytes(44, 112, 212);
constexpr Colour kBlueRim = FromBytes(20, 58, 130);
constexpr Colour kMarkBlack = FromBytes(20, 20, 20);

// What covers a point of the icon: its colour, or nothing.
struct Ink {
  bool inside;
  Colour colour;
};

struct Point {
  double x, y;
};

Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double Length(Point a) { return std::sqrt(Dot(a, a)); }

// The distance from p to the segment a–b.
double SegmentDistance(Point p, Point a, Point b) {
  const Point ab = b - a, ap = p - a;
  const double t = std::clamp(Dot(ap, ab) / Dot(ab, ab), 0.0, 1.0);
  return Length({ap.x - ab.x * t, ap.y - ab.y * t});
}

// The signed distance from p to the triangle a, b, c (negative inside).
double TriangleDistance(Point p, Point a, Point b, Point c) {
  const double d =
      std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
  const auto side = [&](Point from, Point to) {
    return (to.x - from.x) * (p.y - from.y) - (to.y - from.y) * (p.x - from.x);
  };
  const double s1 = side(a, b), s2 = side(b, c), s3 = side(c, a);
  const bool inside = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
  return inside ? -d : d;
}

// A triangle on its base with rounded corners: the corners' points are
// kCornerRadius inside the outline.
constexpr double kCornerRadius = 2.0;
constexpr Point kApex = {16.0, 3.5};
constexpr Point kBaseLeft = {3.0, 28.0};
constexpr Point kBaseRight = {29.0, 28.0};
constexpr double kRim = 1.25;

Ink Warning(double x, double y) {
  const Point p = {x, y};
  const double edge = TriangleDistance(p, kApex, kBaseLeft, kBaseRight) - kCornerRadius;
  if (edge > 0) return {false, kBlack};
  // The "!": a bar with round ends and a dot below it.
  const bool bar = SegmentDistance(p, {16.0, 11.5}, {16.0, 19.0}) <= 1.9;
  const bool dot = Length(p - Point{16.0, 24.0}) <= 2.0;
  if (bar || dot) return {true, kMarkBlack};
  if (edge > -kRim) return {true, kYellowRim};
  // Lighter towards the top, as if lit from above.
  return {true, Mix(kYellow, kWhite, 0.25 * (kBaseLeft.y - y) / (kBaseLeft.y - kApex.y))};
}

constexpr Point kDiscCentre = {16.0, 16.0};
constexpr double kDiscRadius = 14.0;
constexpr Point kHookCentre = {16.0, 12.5};
constexpr double kHookRadius = 4.75;
constexpr double kStroke = 1.9;  // half the width of the mark's strokes

// The "?": a hook round its centre from the left over the top to below the
// centre, a short stem down from there, and a dot.
bool QuestionMark(Point p) {
  const Point d = p - kHookCentre;
  const bool openQuarter = d.x < 0 && d.y > 0;
  const Point left = {kHookCentre.x - kHookRadius, kHookCentre.y};
  const Point bottom = {kHookCentre.x, kHookCentre.y + kHookRadius};
  const double hook = openQuarter ? std::min(Length(p - left), Length(p - bottom))
                                  : std::abs(Length(d) - kHookRadius);
  const bool stem = SegmentDistance(p, bottom, {bottom.x, 19.5}) <= kStroke;
  const bool dot = Length(p - Point{16.0, 24.25}) <= 2.0;
  return hook <= kStroke || stem || dot;
}

Ink Question(double x, double y) {
  const Point p = {x, y};
  const double r = Length(p - kDiscCentre);
  if (r > kDiscRadius) return {false, kBlack};
  if (QuestionMark(p)) return {true, kWhite};
  if (r > kDiscRadius - kRim) return {true, kBlueRim};
  // Lighter up left, as if lit from there.
  const double tone = ((kDiscCentre.x - x) + (kDiscCentre.y - y)) / (2.0 * kDiscRadius);
  return {true, Mix(kBlue, kWhite, std::max(0.0, 0.3 * tone))};
}

using IconInk = Ink (*)(double, double);

constexpr IconInk kIcons[kMessageIcons] = {Warning, Question};

}  // namespace

Image MakeMessageIconSheet(int scale) {
  const int size = kMessageIconSize * scale;
  Image sheet(2 * kMessageIcons * size, size, kBlackPixel);
  const auto everywhere = [](int, int) { return true; };
  for (int icon = 0; icon < kMessageIcons; ++icon) {
    const IconInk ink = kIcons[icon];
    const auto colour = [ink](double x, double y) {
      const Ink i = ink(x, y);
      return i.inside ? i.colour : kBlack;
    };
    const auto coverage = [ink](double x, double y) { return ink(x, y).inside ? kWhite : kBlack; };
    PaintCell(sheet, 2 * icon * size, 0, size, size, everywhere, colour, 255, scale);
    PaintCell(sheet, (2 * icon + 1) * size, 0, size, size, everywhere, coverage, 255, scale);
  }
  return sheet;
}

}  // namespace soribe::art
