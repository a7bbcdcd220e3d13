// Paints a cell by averaging a colour function over a 4 x 4 grid of points
// inside each pixel, which smooths the curved edges drawn within a sprite.
// A picture painted at a scale has `scale` pixels for each unit of the
// drawing, so at 2x the same drawing gets four times the samples.
#pragma once

#include <functional>

#include "tools/sprites/image.h"

namespace soribe::art {

// The colour at a point of the cell, in drawing units: at scale 1 pixel
// (x, y) covers x..x+1, y..y+1, at scale 2 it covers x/2..(x+1)/2.
using ColourAt = std::function<Colour(double, double)>;
using InsideCell = std::function<bool(int, int)>;

// Paints the pixels of the w x h cell at (left, top) for which `inside`
// holds; the others are left as they are. `ceiling` is passed to ToPixel.
// w, h, `inside` and the pixel positions count pixels of the picture.
void PaintCell(Image& image, int left, int top, int w, int h, const InsideCell& inside,
               const ColourAt& colour, int ceiling, int scale = 1);

}  // namespace soribe::art
