// The icons of the program's message boxes as Qt takes them.
#pragma once

#include <QPixmap>

#include "res/resources.h"

namespace soribe {

// The icon at kMessageIconSize logical pixels for a screen of the given
// device pixel ratio, with as many device pixels as the ratio gives it: the
// desktop icon theme's own ("dialog-warning", "dialog-question") where it
// has one, otherwise the program's, drawn at the ratio's scale and, between
// 1 and 2, scaled down smoothly to the screen.
QPixmap MessageIconPixmap(MessageIcon icon, qreal devicePixelRatio);

}  // namespace soribe
