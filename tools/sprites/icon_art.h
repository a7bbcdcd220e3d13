// The application icon: a two-by-two piece of the board, green squares
// between black lines, black discs top left and bottom right, white discs
// top right and bottom left.
#pragma once

#include "tools/sprites/image.h"

namespace soribe::art {

// size is 32 or 16; the picture is size x size pixels at scale 1 and twice
// that, sampled finer, at scale 2.
Image MakeIcon(int size, int scale);

}  // namespace soribe::art
