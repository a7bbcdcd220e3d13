// The pictures built into the program: the four sprite sheets, loaded by
// their bitmap resource numbers, and the application icon.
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

// The application icon of the given size in pixels (kAppIconLarge or
// kAppIconSmall); an empty surface for any other size.
Surface LoadAppIcon(int size);

}  // namespace soribe
