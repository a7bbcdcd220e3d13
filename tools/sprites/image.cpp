/*
 * Converts a painted colour for storage: each channel is rounded to the nearest byte, then
 * clamped, so overbright colours stop at `ceiling`.
 */
#include "tools/sprites/image.h"

#include <algorithm>

namespace soribe::art {
namespace {

std::uint8_t ToByte(double v, int ceiling) {
  const int byte = static_cast<int>(v * 255.0 + 0.5);
  return static_cast<std::uint8_t>(std::clamp(byte, 0, ceiling));
}

}  // namespace

Pixel ToPixel(Colour c, int ceiling) {
  return {ToByte(c.r, ceiling), ToByte(c.g, ceiling), ToByte(c.b, ceiling)};
}

}  // namespace soribe::art
