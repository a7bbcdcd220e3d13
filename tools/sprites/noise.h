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

double Fract(double v);
double SmoothStep(double edge0, double edge1, double v);

}  // namespace soribe::art
