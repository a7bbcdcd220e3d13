// Sprite sheets made up for the tests: the real geometry and mask
// convention, and pixels that differ from cell to cell and from point to
// point, so that a misplaced copy or a wrong frame shows in the pixels.
#pragma once

#include "platform/surface.h"

namespace soribe::testing {

// The sheet with the given resource id, like LoadBitmapResource.
Surface SyntheticSheet(int id);

// Whether pixel (x, y) of a hint cell lies inside the marker.
bool InsideMarker(int x, int y);

}  // namespace soribe::testing
