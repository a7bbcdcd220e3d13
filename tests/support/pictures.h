// Pictures for the drawing tests: a surface no misplaced copy can pass
// for the right one, a cut-out, and the mean of two colours.
#pragma once

#include "platform/surface.h"

namespace soribe::testing {

// A w × h surface at the scale whose every pixel differs from every other,
// `base` added to each.
inline Surface Numbered(int w, int h, int scale = 1, Rgb base = 0) {
  Surface s(w, h, 0, scale);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, base + MakeRgb(x, y, 7));
  return s;
}

// The w × h area at (x, y) of `s`.
inline Surface Crop(const Surface& s, int x, int y, int w, int h) {
  Surface out(w, h);
  out.BitBlt(0, 0, w, h, s, x, y, Rop::kSrcCopy);
  return out;
}

// Channel by channel, rounded down.
inline Rgb Average(Rgb a, Rgb b) {
  return MakeRgb((RedOf(a) + RedOf(b)) / 2, (GreenOf(a) + GreenOf(b)) / 2,
                 (BlueOf(a) + BlueOf(b)) / 2);
}

}  // namespace soribe::testing
