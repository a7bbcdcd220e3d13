// The pictures built into the program: the four sprite sheets, loaded by
// their bitmap resource numbers, the application icon and the message boxes'
// icons, each drawn at two resolutions: as the game's layout gives it and at
// twice that size for high-density screens.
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

// The icons of the message boxes, kMessageIconSize logical pixels square.
enum class MessageIcon { kWarning, kQuestion };
inline constexpr int kMessageIcons = 2;
inline constexpr int kMessageIconSize = 32;

// A message box's icon at a scale (1 or 2), kMessageIconSize * scale device
// pixels square: its colour over black, and how much of each pixel it
// covers (0 to 255 in every channel), which the colour never exceeds. Both
// are empty for other scales.
struct MessageIconPicture {
  Surface colour;
  Surface coverage;
};
MessageIconPicture LoadMessageIcon(MessageIcon icon, int scale);

}  // namespace soribe
