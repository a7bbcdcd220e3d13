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

// The average of `at` over the pixel centred on (x, y), for textures with
// details finer than a pixel, whose edges would otherwise break up.
Colour Averaged(Colour (*at)(double, double), double x, double y, int scale) {
  constexpr int kSamples = 3;
  Colour sum;
  for (int j = 0; j < kSamples; ++j)
    for (int i = 0; i < kSamples; ++i)
      sum = sum + at(x + (i - 1.0) / (kSamples * scale), y + (j - 1.0) / (kSamples * scale));
  return sum * (1.0 / (kSamples * kSamples));
}

// Seamless noise over a square with `cellsX` x `cellsY` lattice cells; the
// texture continues from one board square into the next.
double SquareFractal(double x, double y, int cellsX, int cellsY, int seed, int octaves) {
  return TilingFractal(x * cellsX / kTileWidth, y * cellsY / kTileHeight, cellsX, cellsY, seed,
                       octaves);
}

// Straight-grained wood: `rings` growth rings per square running along it,
// unevenly spaced and gently waved, with fine pores along the grain. The
// grain runs on from square to square, and no ring stands out, so the
// board reads as planks rather than one picture repeated 64 times.
Colour Wood(double x, double y, Colour light, Colour dark, int rings, int seed) {
  const double wave = SquareFractal(x, y, 2, 2, seed, 3) - 0.5;
  const double drift = SquareFractal(x, y, 1, 3, seed + 3, 2) - 0.5;
  const double ring = Fract(rings * (y + 5 * wave + 9 * drift) / kTileHeight);
  const double late = SmoothStep(0.55, 0.85, ring) * SmoothStep(1.0, 0.9, ring);
  const double early = SmoothStep(0.0, 0.5, ring);
  const double pores = SquareFractal(x, y, 6, 36, seed + 7, 2) - 0.5;
  const double tone = SquareFractal(x, y, 2, 3, seed + 5, 3) - 0.5;
  Colour c = Mix(dark, light, 0.35 + 0.65 * early - 0.8 * late);
  return c * (1.0 + 0.16 * pores + 0.22 * tone);
}

// A vein along the lines where `t` is a whole number, `width` wide in
// units of t.
double Vein(double t, double width) {
  const double off = std::fabs(t - std::floor(t + 0.5));
  return SmoothStep(width, 0.0, off);
}

// Veins run diagonally across the square, bent by noise, and leave it
// where the next square's veins begin, so they wander on over the board
// like the veins of one slab instead of one drawing repeated on every
// square.
Colour MarbleAt(double x, double y) {
  const double cloud = SquareFractal(x, y, 3, 3, 22, 4) - 0.5;
  Colour c = FromBytes(238, 236, 230) * (1.0 + 0.09 * cloud);
  const double bend = SquareFractal(x, y, 2, 2, 24, 4) - 0.5;
  const double wobble = SquareFractal(x, y, 3, 3, 25, 3) - 0.5;
  const double main = x / kTileWidth + y / kTileHeight + 1.4 * bend;
  const double fine = 2 * x / kTileWidth - y / kTileHeight + 0.9 * wobble + 0.4 * bend;
  c = Mix(c, FromBytes(204, 204, 212), 0.35 * Vein(main, 0.06));
  c = Mix(c, FromBytes(146, 148, 164), 0.5 * Vein(main, 0.018));
  return Mix(c, FromBytes(184, 186, 198), 0.3 * Vein(fine, 0.012));
}

// White marble with soft grey clouds and a network of fine veins, seamless
// from square to square.
Colour Marble(double x, double y, int scale) { return Averaged(MarbleAt, x, y, scale); }

// One crystal of a granite: the nearest of points jittered over a grid that
// repeats with the square, and how far the next one is.
struct Crystal {
  int ix, iy;
  double nearest, second;
};

Crystal NearestCrystal(double x, double y, int cellsX, int cellsY, int seed) {
  const double w = static_cast<double>(kTileWidth) / cellsX;
  const double h = static_cast<double>(kTileHeight) / cellsY;
  const int cx = static_cast<int>(std::floor(x / w)), cy = static_cast<int>(std::floor(y / h));
  Crystal best{0, 0, 1e9, 1e9};
  for (int j = cy - 1; j <= cy + 1; ++j) {
    for (int i = cx - 1; i <= cx + 1; ++i) {
      const int wi = ((i % cellsX) + cellsX) % cellsX, wj = ((j % cellsY) + cellsY) % cellsY;
      const double px = (i + 0.15 + 0.7 * Hash(wi, wj, seed)) * w;
      const double py = (j + 0.15 + 0.7 * Hash(wi, wj, seed + 1)) * h;
      const double d = std::sqrt((x - px) * (x - px) + (y - py) * (y - py));
      if (d < best.nearest) {
        best.second = best.nearest;
        best = {wi, wj, d, best.second};
      } else if (d < best.second) {
        best.second = d;
      }
    }
  }
  return best;
}

// By a crystal's kind in 0..1: a few dark mica grains, some light quartz, a
// little pink feldspar, the rest grey; `tone` in -0.5..0.5 varies each.
Colour CrystalColour(double kind, double tone) {
  if (kind < 0.08) return FromBytes(96, 92, 92) * (1.0 + 0.1 * tone);
  if (kind < 0.26) return FromBytes(196, 194, 190) * (1.0 + 0.05 * tone);
  if (kind < 0.38) return FromBytes(176, 160, 152) * (1.0 + 0.05 * tone);
  return FromBytes(156, 153, 148) * (1.0 + 0.12 * tone);
}

Colour GraniteAt(double x, double y) {
  const Crystal k = NearestCrystal(x, y, 15, 12, 31);
  const double kind = Hash(k.ix, k.iy, 33), tone = Hash(k.ix, k.iy, 34) - 0.5;
  const Colour c = CrystalColour(kind, tone);
  const double blotch = SquareFractal(x, y, 3, 3, 32, 3) - 0.5;
  // A faint dark line where two crystals meet.
  const double seam = SmoothStep(0.0, 0.6, k.second - k.nearest);
  return c * ((1.0 + 0.12 * blotch) * (0.94 + 0.06 * seam));
}

// Grey granite of small interlocking crystals, mostly grey with some light
// quartz, a little pink feldspar and a few dark mica grains.
Colour Granite(double x, double y, int scale) { return Averaged(GraniteAt, x, y, scale); }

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

Colour OakAt(double x, double y) {
  return Wood(x, y, FromBytes(226, 182, 118), FromBytes(168, 112, 60), 5, 71);
}

Colour WalnutAt(double x, double y) {
  return Wood(x, y, FromBytes(120, 78, 50), FromBytes(58, 34, 22), 8, 72);
}

Colour Oak(double x, double y, int scale) { return Averaged(OakAt, x, y, scale); }
Colour Walnut(double x, double y, int scale) { return Averaged(WalnutAt, x, y, scale); }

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

Colour SquareTexture(int style, double x, double y, int scale) {
  return kSquarePainters[style](x, y, scale);
}

void PaintBoardSquare(Image& image, int left, int style, int scale) {
  for (int y = 0; y < kTileHeight * scale; ++y) {
    for (int x = 0; x < kTileWidth * scale; ++x) {
      const double px = (x + 0.5) / scale, py = (y + 0.5) / scale;
      const Colour c = SquareTexture(style, px, py, scale);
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
