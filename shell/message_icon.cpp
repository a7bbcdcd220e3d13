/*
 * Supplies a message box's icon as a pixmap. The desktop theme is asked first; without an icon
 * there, the program's own picture is turned pixel by pixel into a Qt image and fitted to the
 * screen's pixel ratio.
 */
#include "shell/message_icon.h"

#include <QIcon>
#include <QImage>

#include "shell/qt_image.h"

namespace soribe {
namespace {

// The colour over black and the coverage are the premultiplied colour and
// the alpha of one picture.
QImage DrawnImage(MessageIcon icon, int scale) {
  const MessageIconPicture picture = LoadMessageIcon(icon, scale);
  const int size = picture.colour.Width();
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < size; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const Rgb c = picture.colour.GetPixel(x, y);
      // One channel of the coverage picture is enough for alpha: 0 leaves a pixel clear, 255 makes
      // it opaque.
      const int alpha = GreenOf(picture.coverage.GetPixel(x, y));
      line[x] = qRgba(RedOf(c), GreenOf(c), BlueOf(c), alpha);
    }
  }
  return image;
}

}  // namespace

QPixmap MessageIconPixmap(MessageIcon icon, qreal devicePixelRatio) {
  // Any icon other than kWarning looks up the question icon in the theme.
  const QString name = icon == MessageIcon::kWarning ? QStringLiteral("dialog-warning")
                                                     : QStringLiteral("dialog-question");
  if (QIcon::hasThemeIcon(name))
    return QIcon::fromTheme(name).pixmap(QSize(kMessageIconSize, kMessageIconSize),
                                         devicePixelRatio);
  return SquareForScreen(DrawnImage(icon, SurfaceScaleFor(devicePixelRatio)), kMessageIconSize,
                         devicePixelRatio);
}

}  // namespace soribe
