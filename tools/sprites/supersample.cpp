/*
 * Samples each chosen pixel at sixteen evenly spaced points and rounds only their average.
 */
#include "tools/sprites/supersample.h"

namespace soribe::art {

namespace {
constexpr int kSamples = 4;
}

void PaintCell(Image& image, int left, int top, int w, int h, const InsideCell& inside,
               const ColourAt& colour, int ceiling, int scale) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!inside(x, y)) continue;
      Colour sum;
      // Samples sit at eighths of a pixel: at scale 2, pixel 3 is sampled from 3.125 / 2 = 1.5625
      // to 3.875 / 2 = 1.9375.
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          sum = sum +
                colour((x + (sx + 0.5) / kSamples) / scale, (y + (sy + 0.5) / kSamples) / scale);
      image.Set(left + x, top + y, ToPixel(sum * (1.0 / (kSamples * kSamples)), ceiling));
    }
  }
}

}  // namespace soribe::art
