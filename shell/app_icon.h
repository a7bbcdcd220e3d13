// The application icon as Qt takes it.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace soribe {

// Both sizes drawn for a screen of the given scale, for the window icon.
QIcon AppIcon(int scale = 1);
// One size (kAppIconLarge or kAppIconSmall) in logical pixels, drawn for a
// screen of the given scale.
QPixmap AppIconPixmap(int size, int scale = 1);
// One size for a screen of the given device pixel ratio: drawn at the
// ratio's scale and, between 1 and 2, scaled down smoothly to the screen.
QPixmap AppIconForScreen(int size, qreal devicePixelRatio);

}  // namespace soribe
