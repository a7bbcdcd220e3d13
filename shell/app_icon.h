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

}  // namespace soribe
