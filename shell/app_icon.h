// The application icon as Qt takes it.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace soribe {

// Both sizes, for the window icon.
QIcon AppIcon();
// One size (kAppIconLarge or kAppIconSmall).
QPixmap AppIconPixmap(int size);

}  // namespace soribe
