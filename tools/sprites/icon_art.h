// The application icon: a two-by-two piece of the board, green squares
// between black lines, black discs top left and bottom right, white discs
// top right and bottom left.
#pragma once

#include "tools/sprites/image.h"

namespace soribe::art {

// The icon designed for `size` x `size` pixels (16 to 256), painted at
// `scale` pixels per design pixel. Its lines and squares fall on whole
// design pixels, so it is crisp at its size, and every disc has green
// around it.
Image MakeIcon(int size, int scale);

}  // namespace soribe::art
