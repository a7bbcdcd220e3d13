// The hint markers: small rings in the four disc colours with a pale,
// see-through-looking centre, centred where a disc would stand.
#pragma once

#include "tools/sprites/image.h"

namespace soribe::art {

// The marker shape within its 32 x 24 cell, or the 64 x 48 cell at scale 2.
// It keeps clear of the last column, which is not copied to the board.
bool InsideMarker(int x, int y, int scale);

void PaintMarker(Image& image, int left, int top, int discType, int scale);
void PaintMarkerMask(Image& image, int left, int top, int scale);

}  // namespace soribe::art
