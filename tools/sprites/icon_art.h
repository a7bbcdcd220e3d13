// The application icon: a two-by-two piece of the board, green squares
// between black lines, black discs top left and bottom right, white discs
// top right and bottom left.
#pragma once

#include "tools/sprites/image.h"

namespace soribe::art {

// size is 32 or 16 pixels.
Image MakeIcon(int size);

}  // namespace soribe::art
