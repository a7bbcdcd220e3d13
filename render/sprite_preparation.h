// Bakes the board-square style into the sprites: edge smoothing and
// compositing of discs, flip frames and hint markers, and the two composite
// player tiles.
#pragma once

#include <functional>

#include "render/sprites.h"

namespace soribe {

// Loads a sheet by resource id, at the scale of the surfaces it serves.
using SheetLoader = std::function<Surface(int id)>;

// Rebuilds `sprites` for board style `boardStyle` (0–9) and the disc types
// (0–3) of players 1 and 2, at the scale of the loaded sheets. Discs,
// frames and markers start from fresh sheets every time; the tile sheet is
// loaded only the first time, and again when the scale changes.
void PrepareSprites(Sprites& sprites, int boardStyle, int disc1, int disc2,
                    const SheetLoader& load);

}  // namespace soribe
