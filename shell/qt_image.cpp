/*
 * Carries pictures between the program's surfaces, which are addressed here in device pixels, and
 * Qt images, which are tagged with a device pixel ratio. Text takes the whole path: Qt draws it
 * into an image, which becomes a surface and is copied onto the target.
 */
#include "shell/qt_image.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include "res/shell_strings.h"

namespace soribe {

QColor ColorOf(Rgb c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

int SurfaceScaleFor(qreal devicePixelRatio) { return devicePixelRatio > 1.0 ? 2 : 1; }

QRect DeviceRect(const QRect& rect, int scale) {
  return QRect(rect.x() * scale, rect.y() * scale, rect.width() * scale, rect.height() * scale);
}

// Left and top round down, right and bottom up, so partly touched logical pixels count. At scale
// 2, x = 3 and w = 4 give 1 to 4, a width of 3. Coordinates must not be negative, as division
// rounds towards zero.
QRect LogicalRect(int x, int y, int w, int h, int scale) {
  const int l = x / scale;
  const int t = y / scale;
  const int r = (x + w + scale - 1) / scale;
  const int b = (y + h + scale - 1) / scale;
  return QRect(l, t, r - l, b - t);
}

// Whole rows at a time: the window at twice the resolution is a million
// pixels, converted at every full repaint.
QImage ImageOf(const Surface& surface, const QRect& rect) {
  QImage image(rect.size(), QImage::Format_RGB32);
  const QRect inside = rect & QRect(0, 0, surface.Width(), surface.Height());
  // A new QImage is uninitialised, so whatever lies beyond the surface needs a colour.
  if (inside != rect) image.fill(Qt::black);
  const std::vector<Rgb>& pixels = surface.Pixels();
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y - rect.y())) + (inside.x() - rect.x());
    const Rgb* in = &pixels[static_cast<std::size_t>(y) * surface.Width() + inside.x()];
    for (int x = 0; x < inside.width(); ++x)
      line[x] = qRgb(RedOf(in[x]), GreenOf(in[x]), BlueOf(in[x]));
  }
  image.setDevicePixelRatio(surface.Scale());
  return image;
}

QImage ImageOf(const Surface& surface) {
  return ImageOf(surface, QRect(0, 0, surface.Width(), surface.Height()));
}

QPixmap SquareForScreen(QImage drawn, int size, qreal devicePixelRatio) {
  const int pixels = qRound(size * devicePixelRatio);
  if (pixels != drawn.width())
    drawn = drawn.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // The ratio comes from the rounded pixel count: size 32 at 1.3 gives 42 pixels and a ratio of
  // 1.3125, hence exactly 32 logical pixels.
  drawn.setDevicePixelRatio(static_cast<qreal>(pixels) / size);
  return QPixmap::fromImage(drawn);
}

Surface SurfaceOf(const QImage& image) {
  // One 32-bit format lets the rows below be read as QRgb.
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
  // A font's height can exceed its pixel size, so the size shrinks until the line fits; if none
  // does, it stays at 2.
  for (int size = face.lineHeight; size > 1; --size) {
    font.setPixelSize(size);
    if (QFontMetrics(font).height() <= face.lineHeight) break;
  }
  return font;
}

void DrawSurfaceText(Surface& target, int x, int y, const std::string& text, const TextFont& face,
                     Rgb color, Rgb background) {
  const int scale = target.Scale();
  const QFont font = FontOf({face.lineHeight * scale, face.bold});
  const QFontMetrics metrics(font);
  const QString s = QString::fromStdString(text);
  const int w = metrics.horizontalAdvance(s);
  const int h = metrics.height();
  // Empty text leaves the target untouched, background included.
  if (w <= 0 || h <= 0) return;
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(ColorOf(background));
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(ColorOf(color));
  // Qt places text by its baseline, so the ascent puts the line's top at row 0.
  painter.drawText(0, metrics.ascent(), s);
  painter.end();
  target.BitBlt(x * scale, y * scale, w, h, SurfaceOf(image), 0, 0, Rop::kSrcCopy);
}

}  // namespace soribe
