#include "shell/board_widget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

#include "shell/qt_image.h"

namespace soribe {
BoardWidget::BoardWidget(Surface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
  setFixedSize(surface.Width() / surface.Scale(), surface.Height() / surface.Scale());
  setAttribute(Qt::WA_OpaquePaintEvent);
  surface_.SetChangeListener([this](int x, int y, int w, int h) { ShowChange(x, y, w, h); });
}

BoardWidget::~BoardWidget() { surface_.SetChangeListener(nullptr); }

// The change comes in the surface's device pixels; the widget works in
// logical ones.
void BoardWidget::ShowChange(int x, int y, int w, int h) {
  stale_ += QRect(x, y, w, h);
  QRect changed = LogicalRect(x, y, w, h, surface_.Scale());
  // Scaled to the screen, a pixel at the change's edge also shows some of
  // its neighbour: the paint takes one more pixel all round, so that no
  // pixel keeps a mix with what the change replaced.
  if (surface_.Scale() != devicePixelRatioF()) changed.adjust(-1, -1, 1, 1);
  update(changed);
}

void BoardWidget::RequestRepaint() {
  if (redrawQueued_) return;
  redrawQueued_ = true;
  QMetaObject::invokeMethod(
      this, [this] { RedrawForScreen(); }, Qt::QueuedConnection);
}

// A screen of another density (the window moved, or the first show) gets a
// surface of its scale, which the paint handler then fills afresh.
void BoardWidget::RedrawForScreen() {
  redrawQueued_ = false;
  const int scale = SurfaceScaleFor(devicePixelRatioF());
  if (surface_.Scale() != scale) surface_.Rescale(scale);
  if (paintHandler_) paintHandler_();
  update();
}

void BoardWidget::showEvent(QShowEvent*) { RequestRepaint(); }

// Only shows the surface: drawing it is the game's business, outside paint
// events. A screen of another density asks for a surface of its own.
void BoardWidget::paintEvent(QPaintEvent* event) {
  if (surface_.Scale() != SurfaceScaleFor(devicePixelRatioF())) RequestRepaint();
  const QRect rect = event->rect() & this->rect();
  if (rect.isEmpty()) return;
  QPainter painter(this);
  PaintSurface(painter, rect);
  if (overlayPainter_) {
    painter.setClipRegion(event->region());
    overlayPainter_(painter);
  }
}

void BoardWidget::PaintSurface(QPainter& painter, const QRect& rect) {
  const int scale = surface_.Scale();
  // A screen of the surface's own density takes its pixels as they are.
  if (scale == devicePixelRatioF()) {
    painter.drawImage(rect.topLeft(), ImageOf(surface_, DeviceRect(rect, scale)));
    return;
  }
  // On others the surface is scaled to the screen's pixels once, and each
  // paint shows that picture, clipped to the paint's region.
  RefreshShown();
  painter.drawImage(QPointF(0, 0), shown_);
}

void BoardWidget::RefreshShown() {
  const QSize size(surface_.Width(), surface_.Height());
  const qreal ratio = devicePixelRatioF();
  const QSize screen = (QSizeF(this->size()) * ratio).toSize();
  if (image_.size() != size || shown_.size() != screen || shown_.devicePixelRatio() != ratio) {
    image_ = ImageOf(surface_);
    scaling_ = AreaScale(size, screen, ratio / surface_.Scale());
    shown_ = QImage(screen, QImage::Format_RGB32);
    scaling_.Scale(image_, shown_, shown_.rect());
    shown_.setDevicePixelRatio(ratio);
    stale_ = QRegion();
    return;
  }
  const QRect whole(QPoint(0, 0), size);
  QRegion changed;
  for (const QRect& r : stale_) {
    const QRect inside = r & whole;
    if (inside.isEmpty()) continue;
    const QImage part = ImageOf(surface_, inside);
    const auto bytes = static_cast<std::size_t>(inside.width()) * sizeof(QRgb);
    for (int y = 0; y < inside.height(); ++y)
      std::memcpy(image_.scanLine(inside.y() + y) + inside.x() * sizeof(QRgb),
                  part.constScanLine(y), bytes);
    changed += scaling_.Covering(inside);
  }
  for (const QRect& r : changed) scaling_.Scale(image_, shown_, r);
  stale_ = QRegion();
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint p = event->position().toPoint();
  Click(p.x(), p.y());
}

void BoardWidget::Click(int x, int y) {
  if (clickHandler_) clickHandler_(x, y);
}

}  // namespace soribe
