// Points of the board view in its client area.
#pragma once

#include "platform/platform.h"
#include "render/layout.h"

namespace soribe::testing {

// The middle of cell (x, y), where a click on the cell lands.
inline Point CellCentre(int x, int y) {
  return {layout::CellLeft(x) + layout::kCellWidth / 2,
          layout::CellTop(y) + layout::kCellHeight / 2};
}

}  // namespace soribe::testing
