/*
 * Turns the application icon's images into Qt pixmaps, either at a given scale or at one derived
 * from the device pixel ratio and then fitted to the screen.
 */
#include "shell/app_icon.h"

#include "res/resources.h"
#include "shell/qt_image.h"

namespace soribe {

QPixmap AppIconPixmap(int size, int scale) {
  return QPixmap::fromImage(ImageOf(LoadAppIcon(size, scale)));
}

QPixmap AppIconForScreen(int size, qreal devicePixelRatio) {
  return SquareForScreen(ImageOf(LoadAppIcon(size, SurfaceScaleFor(devicePixelRatio))), size,
                         devicePixelRatio);
}

QIcon AppIcon(int scale) {
  QIcon icon;
  icon.addPixmap(AppIconPixmap(kAppIconLarge, scale));
  icon.addPixmap(AppIconPixmap(kAppIconSmall, scale));
  return icon;
}

}  // namespace soribe
