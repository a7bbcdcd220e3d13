// A 24-bit picture being painted, and the colour arithmetic of the painters.
// Colours are painted as doubles in 0..1 and rounded once, when stored.
#pragma once

#include <cstdint>
#include <vector>

namespace soribe::art {

struct Colour {
  double r = 0, g = 0, b = 0;
};

constexpr Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
constexpr Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
constexpr Colour Mix(Colour a, Colour b, double t) { return a * (1 - t) + b * t; }
constexpr Colour FromBytes(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

inline constexpr Pixel kWhitePixel = {255, 255, 255};
inline constexpr Pixel kBlackPixel = {0, 0, 0};

class Image {
 public:
  Image(int width, int height, Pixel fill = kWhitePixel)
      : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
  void Set(int x, int y, Pixel p) { pixels_[Index(x, y)] = p; }

  friend bool operator==(const Image&, const Image&) = default;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

// The highest channel value inside a sprite: pure white marks the outside.
inline constexpr int kSpriteCeiling = 254;

// Rounds to bytes; `ceiling` keeps sprite pixels off pure white, which marks
// the outside of a shape.
Pixel ToPixel(Colour c, int ceiling = 255);

}  // namespace soribe::art
