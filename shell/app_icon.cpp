#include "shell/app_icon.h"

#include <QImage>

#include "res/resources.h"
#include "shell/qt_image.h"

namespace soribe {

QPixmap AppIconPixmap(int size, int scale) {
  const Surface s = LoadAppIcon(size, scale);
  QImage image(s.Width(), s.Height(), QImage::Format_RGB32);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const Rgb c = s.GetPixel(x, y);
      image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  image.setDevicePixelRatio(scale);
  return QPixmap::fromImage(image);
}

QPixmap AppIconForScreen(int size, qreal devicePixelRatio) {
  const int scale = SurfaceScaleFor(devicePixelRatio);
  QPixmap pixmap = AppIconPixmap(size, scale);
  if (devicePixelRatio == scale) return pixmap;
  const int pixels = qRound(size * devicePixelRatio);
  pixmap = pixmap.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  return pixmap;
}

QIcon AppIcon(int scale) {
  QIcon icon;
  icon.addPixmap(AppIconPixmap(kAppIconLarge, scale));
  icon.addPixmap(AppIconPixmap(kAppIconSmall, scale));
  return icon;
}

}  // namespace soribe
