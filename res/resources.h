// The pictures built into the program: the four sprite sheets, loaded by
// their bitmap resource numbers, and the application icon, each drawn at
// two resolutions: as the game's layout gives it and at twice that size for
// high-density screens.
#pragma once

#include "platform/surface.h"

namespace soribe {

// The application icon, shown as the window icon and in the about box; it
// comes in two sizes.
inline constexpr int kAppIconLarge = 32;
inline constexpr int kAppIconSmall = 16;

// The sheet with the given resource number (kFlipSheetId, kHintSheetId,
// kDiscSheetId, kTileSheetId); an empty surface for any other number.
Surface LoadBitmapResource(int id);
// The same sheet drawn for a surface of the given scale (1 or 2): every
// size and cell `scale` times as large; an empty surface for other scales.
Surface LoadBitmapResourceAt(int id, int scale);

// The application icon of the given size in logical pixels (kAppIconLarge
// or kAppIconSmall) at the given scale; an empty surface for any other size
// or scale.
Surface LoadAppIcon(int size, int scale = 1);

}  // namespace soribe
