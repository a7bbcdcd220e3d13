// Deterministic texture noise for the board squares. Only integer hashing
// and basic arithmetic are used, so the artwork comes out the same with any
// compiler and maths library.
#pragma once

namespace soribe::art {

// A fixed pseudo-random value in 0..1 for a lattice point.
double Hash(int x, int y, int seed);

// Smoothly interpolated lattice noise in 0..1.
double ValueNoise(double x, double y, int seed);

// Several octaves of value noise, in 0..1.
double Fractal(double x, double y, int seed, int octaves);

// Value noise that repeats every `periodX` lattice cells across and
// `periodY` down, so a texture built from it continues seamlessly from one
// board square into the next.
double TilingNoise(double x, double y, int periodX, int periodY, int seed);

// Octaves of TilingNoise, each twice as fine, keeping the same repeat.
double TilingFractal(double x, double y, int periodX, int periodY, int seed, int octaves);

double Fract(double v);
double SmoothStep(double edge0, double edge1, double v);

}  // namespace soribe::art
