/*
 * Builds textures from a hash of lattice points: the noise functions blend the four corners round
 * a point, and the fractal ones sum octaves of that at doubling frequency and halving weight. The
 * tiling variants wrap lattice coordinates before hashing, so opposite edges share values. No
 * state is kept; equal arguments give equal results.
 */
#include "tools/sprites/noise.h"

#include <cmath>
#include <cstdint>

namespace soribe::art {

double Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343u ^
                    static_cast<std::uint32_t>(y) * 0xd8163841u ^
                    static_cast<std::uint32_t>(seed) * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  // Keeps 24 bits, so the result stays below 1.
  return (h & 0xffffffu) / 16777216.0;
}

double Fract(double v) { return v - std::floor(v); }

// The edges may descend: SmoothStep(1.0, 0.3, v) is 1 up to 0.3 and falls to 0 at 1.0. They must
// differ, as their difference is the divisor.
double SmoothStep(double edge0, double edge1, double v) {
  double t = (v - edge0) / (edge1 - edge0);
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return t * t * (3 - 2 * t);
}

double ValueNoise(double x, double y, int seed) {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const double fx = SmoothStep(0, 1, x - ix);
  const double fy = SmoothStep(0, 1, y - iy);
  const double top = Hash(ix, iy, seed) * (1 - fx) + Hash(ix + 1, iy, seed) * fx;
  const double bottom = Hash(ix, iy + 1, seed) * (1 - fx) + Hash(ix + 1, iy + 1, seed) * fx;
  return top * (1 - fy) + bottom * fy;
}

namespace {

// % keeps the sign of a negative i, hence the second step: -1 with period 6 gives -1, then 5.
int Wrap(int i, int period) { return ((i % period) + period) % period; }

}  // namespace

double TilingNoise(double x, double y, int periodX, int periodY, int seed) {
  const int ix = static_cast<int>(std::floor(x));
  const int iy = static_cast<int>(std::floor(y));
  const double fx = SmoothStep(0, 1, x - ix);
  const double fy = SmoothStep(0, 1, y - iy);
  // Wrapping after the + 1 makes the last cell blend back into column 0.
  const int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
  const int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
  const double top = Hash(x0, y0, seed) * (1 - fx) + Hash(x1, y0, seed) * fx;
  const double bottom = Hash(x0, y1, seed) * (1 - fx) + Hash(x1, y1, seed) * fx;
  return top * (1 - fy) + bottom * fy;
}

double TilingFractal(double x, double y, int periodX, int periodY, int seed, int octaves) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += TilingNoise(x, y, periodX, periodY, seed + 101 * i) * weight;
    total += weight;
    weight *= 0.5;
    x *= 2;
    y *= 2;
    // The periods grow with the coordinates, so each octave still repeats over the original
    // distance.
    periodX *= 2;
    periodY *= 2;
  }
  return sum / total;
}

double Fractal(double x, double y, int seed, int octaves) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + 101 * i) * weight;
    total += weight;
    weight *= 0.5;
    x *= 2;
    y *= 2;
  }
  return sum / total;
}

}  // namespace soribe::art
