// The widget that shows the window surface: its client area is the surface,
// pixel for pixel on an ordinary screen; on a denser one the surface has
// twice the pixels across and down, scaled to the screen's ratio. Each
// change of the surface asks for a paint of what it changed; paintEvent
// only shows the surface.
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "platform/surface.h"
#include "shell/area_scale.h"

class QPainter;

namespace soribe {

class BoardWidget : public QWidget {
 public:
  // The surface must outlive the widget; the widget takes its change
  // listener.
  explicit BoardWidget(Surface& surface, QWidget* parent = nullptr);
  ~BoardWidget() override;

  // Called to draw the whole surface afresh from the game: when the widget
  // first shows, when the screen's density changes and when asked.
  void SetPaintHandler(std::function<void()> handler) { paintHandler_ = std::move(handler); }
  // Has the paint handler redraw the surface once the event loop is back.
  void RequestRepaint();
  // Called with the client point of each left click, in logical pixels
  // whatever the screen's density.
  void SetClickHandler(std::function<void(int, int)> handler) {
    clickHandler_ = std::move(handler);
  }
  // Called at the end of every paint, clipped to what is painted, to draw
  // over the surface on the screen only (the keyboard's cursor).
  void SetOverlayPainter(std::function<void(QPainter&)> painter) {
    overlayPainter_ = std::move(painter);
  }

  // A left click at the client point, whether the mouse or another way of
  // playing a cell made it.
  void Click(int x, int y);
  // Shows the surface in the rectangle again, with the overlay as it is now.
  void ShowOverlayChange(const QRect& rect) { update(rect); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ShowChange(int x, int y, int w, int h);
  // Brings the surface as the screen shows it up to date with its changes.
  void RefreshShown();
  void PaintSurface(QPainter& painter, const QRect& rect);
  // A surface of the screen's scale, drawn afresh.
  void RedrawForScreen();

  Surface& surface_;
  std::function<void()> paintHandler_;
  std::function<void(int, int)> clickHandler_;
  std::function<void(QPainter&)> overlayPainter_;
  bool redrawQueued_ = false;
  // For screens whose ratio is not the surface's scale: the surface as an
  // image, its device pixels changed since then, and the image scaled to
  // the screen's pixels by area averaging, which keeps every line of the
  // board as heavy as the next (a bilinear scaling would draw lines of
  // one width alternately thin and thick).
  QImage image_;
  QRegion stale_;
  AreaScale scaling_;
  QImage shown_;
};

}  // namespace soribe
