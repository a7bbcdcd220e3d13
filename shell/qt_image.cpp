#include "shell/qt_image.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "res/shell_strings.h"

namespace soribe {

QColor ColorOf(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QImage ImageOf(const Surface& surface, const QRect& rect) {
  QImage image(rect.size(), QImage::Format_RGB32);
  for (int y = 0; y < rect.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < rect.width(); ++x) {
      const Rgb c = surface.GetPixel(rect.x() + x, rect.y() + y);
      line[x] = qRgb(RedOf(c), GreenOf(c), BlueOf(c));
    }
  }
  return image;
}

QImage ImageOf(const Surface& surface) {
  return ImageOf(surface, QRect(0, 0, surface.Width(), surface.Height()));
}

Surface SurfaceOf(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Surface s(rgb.width(), rgb.height());
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      s.SetPixel(x, y, MakeRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
  }
  return s;
}

QFont FontOf(const TextFont& face) {
  QFont font(QString::fromUtf8(shell_text::kFontFamily));
  font.setBold(face.bold);
  font.setStyleStrategy(QFont::NoAntialias);  // two colours, like the window's own text
  for (int size = face.lineHeight; size > 1; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= face.lineHeight) break;
  }
  return font;
}

void DrawText(Surface& target, int x, int y, const std::string& text, const TextFont& face,
              Rgb color, Rgb background) {
  const QFont font = FontOf(face);
  const QFontMetrics metrics(font);
  const QString s = QString::fromStdString(text);
  const int w = metrics.horizontalAdvance(s);
  const int h = metrics.height();
  if (w <= 0 || h <= 0) return;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ColorOf(background));
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(ColorOf(color));
  painter.drawText(0, metrics.ascent(), s);
  painter.end();
  target.BitBlt(x, y, w, h, SurfaceOf(image), 0, 0, Rop::kSrcCopy);
}

}  // namespace soribe
