#include "tools/sprites/tile_art.h"

#include <cmath>

#include "res/sprite_sheets.h"
#include "tools/sprites/noise.h"

namespace soribe::art {
namespace {

constexpr Colour kWhite = {1, 1, 1};
constexpr Colour kBlack = {0, 0, 0};

// Distance from the tile's middle, 0 there and about 1 at the edges.
double FromMiddle(double x, double y) {
  const double u = (x - kTileWidth / 2.0) / (kTileWidth / 2.0);
  const double v = (y - kTileHeight / 2.0) / (kTileHeight / 2.0);
  return std::sqrt(u * u + v * v) / 1.4142;
}

// Dense short fibres, then a slight darkening towards the edges.
Colour Felt(double x, double y, int) {
  const double fibre = Fractal(x * 0.9, y * 0.9, 11, 2) - 0.5;
  const double cloud = Fractal(x / 14, y / 14, 12, 3) - 0.5;
  const Colour base = FromBytes(22, 112, 64);
  return base * (1.0 + 0.22 * fibre + 0.18 * cloud - 0.2 * FromMiddle(x, y));
}

// Growth rings bent by noise, with fine pores along the grain.
Colour Wood(double x, double y, Colour light, Colour dark, double ringWidth, int seed) {
  const double bend = 5.0 * Fractal(x / 22, y / 9, seed, 3);
  const double ring = Fract((y + 0.12 * x + bend * 3) / ringWidth);
  const double grain = SmoothStep(0.0, 0.55, ring) * SmoothStep(1.0, 0.7, ring);
  const double pores = Fractal(x / 6, y * 1.3, seed + 7, 2) - 0.5;
  Colour c = Mix(dark, light, grain);
  return c * (1.0 + 0.14 * pores);
}

// White marble with soft grey clouds and a few winding veins.
Colour Marble(double x, double y, int) {
  const double cloud = Fractal(x / 16, y / 16, 22, 4) - 0.5;
  Colour c = FromBytes(238, 236, 230) * (1.0 + 0.1 * cloud);
  // One soft winding vein with a darker core, and a faint one across it;
  // kept calm because every square of the board repeats it.
  const double broad =
      std::fabs(2 * Fract(x * 0.02 + y * 0.028 + 1.6 * Fractal(x / 24, y / 24, 21, 4)) - 1);
  const double fine =
      std::fabs(2 * Fract(x * 0.04 - y * 0.015 + 1.4 * Fractal(x / 14, y / 14, 23, 3)) - 1);
  c = Mix(c, FromBytes(186, 188, 198), 0.5 * SmoothStep(0.25, 0.0, broad));
  c = Mix(c, FromBytes(140, 142, 156), 0.45 * SmoothStep(0.07, 0.0, broad));
  return Mix(c, FromBytes(180, 180, 190), 0.3 * SmoothStep(0.05, 0.0, fine));
}

// Grey stone with dark and light grains.
Colour Granite(double x, double y, int) {
  // Rounded crystals: dark mica, light quartz and a little pink feldspar.
  const double dark = SmoothStep(0.24, 0.14, ValueNoise(x / 1.7, y / 1.7, 31));
  const double light = SmoothStep(0.8, 0.9, ValueNoise(x / 1.5, y / 1.5, 34));
  const double pink = SmoothStep(0.78, 0.88, ValueNoise(x / 2.4, y / 2.4, 35));
  const double blotch = Fractal(x / 8, y / 8, 32, 3) - 0.5;
  Colour c = FromBytes(150, 146, 140) * (1.0 + 0.2 * blotch);
  c = Mix(c, FromBytes(196, 150, 136), 0.5 * pink);
  c = Mix(c, FromBytes(228, 224, 218), 0.6 * light);
  return Mix(c, FromBytes(52, 50, 50), 0.7 * dark);
}

// Woven rush: fine horizontal strands in groups, with a slight green cast.
Colour Tatami(double x, double y, int) {
  const int iy = static_cast<int>(y);
  const double strand = (iy % 3 == 2) ? 0.8 : 1.0;
  const double weave = ((static_cast<int>(x) / 4 + iy / 3) % 2) ? 0.96 : 1.04;
  const double tone = Fractal(x / 18, iy * 0.7, 41, 2) - 0.5;
  const Colour base = Mix(FromBytes(205, 195, 122), FromBytes(168, 176, 96), 0.5 + tone);
  return base * (strand * weave);
}

// Dark blue-grey slate with faint layered streaks.
Colour Slate(double x, double y, int scale) {
  const double layers = Fractal(x / 20, y / 3, 51, 3) - 0.5;
  const double speck = Hash(static_cast<int>(x * scale), static_cast<int>(y * scale), 52) - 0.5;
  return FromBytes(50, 58, 70) * (1.0 + 0.35 * layers + 0.08 * speck);
}

// A pale blue glazed tile, glossy up left, darker towards the lower right.
Colour Glazed(double x, double y, int) {
  const double u = x / kTileWidth, v = y / kTileHeight;
  Colour c = Mix(FromBytes(168, 204, 226), FromBytes(112, 156, 190), 0.5 * (u + v));
  const double glaze = Fractal(x / 7, y / 7, 61, 2) - 0.5;
  c = c * (1.0 + 0.08 * glaze);
  const double gu = (u - 0.3) / 0.25, gv = (v - 0.25) / 0.16;
  return Mix(c, kWhite, 0.35 * SmoothStep(1.0, 0.2, std::sqrt(gu * gu + gv * gv)));
}

// Plum velvet with a soft sheen.
Colour Velvet(double x, double y, int) {
  const double nap = Fractal(x / 4, y / 4, 81, 3) - 0.5;
  const double sheen = SmoothStep(0.9, 0.0, FromMiddle(x, y));
  return FromBytes(92, 30, 88) * (0.8 + 0.35 * sheen + 0.25 * nap);
}

// Brushed metal: long horizontal streaks over a light gradient.
Colour Steel(double x, double y, int scale) {
  const double streak = Fractal(x / 30, y * 1.5, 91, 3) - 0.5;
  const double fine = Hash(static_cast<int>(x * scale / 3), static_cast<int>(y * scale), 92) - 0.5;
  const double gradient = 1.08 - 0.2 * (y / kTileHeight);
  return FromBytes(168, 174, 182) * (gradient + 0.16 * streak + 0.05 * fine);
}

Colour Oak(double x, double y, int) {
  return Wood(x, y, FromBytes(222, 176, 112), FromBytes(176, 120, 66), 9.0, 71);
}

Colour Walnut(double x, double y, int) {
  return Wood(x, y, FromBytes(112, 70, 44), FromBytes(66, 38, 24), 6.0, 72);
}

// The colour at a point of the square, in 1x pixel units; `scale` is the
// number of picture pixels per unit, for the grain that is one pixel fine.
using SquarePainter = Colour (*)(double x, double y, int scale);

// By board-square style.
constexpr SquarePainter kSquarePainters[kBoardStyles] = {
    Felt, Oak, Marble, Granite, Tatami, Slate, Glazed, Walnut, Velvet, Steel,
};

// Light top and left edges, dark right and bottom edges: a bevel that
// separates neighbouring squares with a dark line.
Colour WithEdges(Colour c, int x, int y) {
  if (x == kTileWidth - 1 || y == kTileHeight - 1) return Mix(c, kBlack, 0.8);
  if (x == kTileWidth - 2 || y == kTileHeight - 2) return Mix(c, kBlack, 0.35);
  if (x == 0 || y == 0) return Mix(c, kWhite, 0.35);
  if (x == 1 || y == 1) return Mix(c, kWhite, 0.12);
  return c;
}

}  // namespace

void PaintBoardSquare(Image& image, int left, int style, int scale) {
  for (int y = 0; y < kTileHeight * scale; ++y) {
    for (int x = 0; x < kTileWidth * scale; ++x) {
      const double px = (x + 0.5) / scale, py = (y + 0.5) / scale;
      const Colour c = kSquarePainters[style](px, py, scale);
      image.Set(left + x, y, ToPixel(WithEdges(c, x / scale, y / scale)));
    }
  }
}

void PaintPlaceholderTile(Image& image, int left, int scale) {
  for (int y = 0; y < kTileHeight * scale; ++y)
    for (int x = 0; x < kTileWidth * scale; ++x)
      image.Set(left + x, y, ToPixel(WithEdges(FromBytes(128, 128, 128), x / scale, y / scale)));
}

}  // namespace soribe::art
