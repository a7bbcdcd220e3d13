// The ten board-square styles and the two placeholder tiles of the tile
// sheet. Each square has a light top and left edge and a dark right and
// bottom edge, so that the grid reads on the board. At scale 2 a tile is
// 118 x 98 pixels, the same square sampled finer. Every board square of a
// style is the same tile, so the oak, marble, granite and walnut textures
// repeat seamlessly and have no single feature that would show the repeat.
#pragma once

#include "tools/sprites/image.h"

namespace soribe::art {

// Board-square styles: 0 felt, 1 oak, 2 marble, 3 granite, 4 tatami,
// 5 slate, 6 glazed tile, 7 walnut, 8 velvet, 9 brushed steel.
void PaintBoardSquare(Image& image, int left, int style, int scale);

// The texture of style `style` at (x, y) in 1x pixel units, before the
// edges are added.
Colour SquareTexture(int style, double x, double y, int scale);

// Tiles 10 and 11 are replaced at run time; the sheet holds a plain grey.
void PaintPlaceholderTile(Image& image, int left, int scale);

}  // namespace soribe::art
