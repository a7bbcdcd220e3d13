#include "shell/app_icon.h"

#include <QImage>

#include "res/resources.h"

namespace soribe {

QPixmap AppIconPixmap(int size) {
  const Surface s = LoadAppIcon(size);
  QImage image(s.Width(), s.Height(), QImage::Format_RGB32);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const Rgb c = s.GetPixel(x, y);
      image.setPixel(x, y, qRgb(RedOf(c), GreenOf(c), BlueOf(c)));
    }
  return QPixmap::fromImage(image);
}

QIcon AppIcon() {
  QIcon icon;
  icon.addPixmap(AppIconPixmap(kAppIconLarge));
  icon.addPixmap(AppIconPixmap(kAppIconSmall));
  return icon;
}

}  // namespace soribe
