// Conversions between surfaces and Qt images, and the program's text drawn
// onto a surface. Needs Qt Gui only (and a QGuiApplication for text).
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <string>

#include "platform/platform.h"
#include "platform/surface.h"

namespace soribe {

QColor ColorOf(Rgb c);

// The scale to draw at for a screen of this device pixel ratio: 1 on an
// ordinary screen, 2 on any denser one (which scales the picture down
// smoothly when its ratio lies between 1 and 2).
int SurfaceScaleFor(qreal devicePixelRatio);
// The device pixels of a surface of that scale that show the logical
// rectangle `rect`.
QRect DeviceRect(const QRect& rect, int scale);
// The logical rectangle that covers the device rectangle (x, y, w, h).
QRect LogicalRect(int x, int y, int w, int h, int scale);

// The rectangle `rect` (device pixels) of the surface as an image whose
// device pixel ratio is the surface's scale.
QImage ImageOf(const Surface& surface, const QRect& rect);
QImage ImageOf(const Surface& surface);
Surface SurfaceOf(const QImage& image);

// A square picture designed for `size` logical pixels and drawn at the
// scale SurfaceScaleFor(devicePixelRatio), for a screen of that ratio: as
// drawn at the scale's own ratio, scaled smoothly to the screen's pixels
// between ratios, and always exactly `size` logical pixels.
QPixmap SquareForScreen(QImage drawn, int size, qreal devicePixelRatio);

// The program's font (IPAPGothic) in the face `font` asks for.
QFont FontOf(const TextFont& font);

// Opaque two-colour text with its top-left corner at logical (x, y), one
// line of the face's height, copied onto the surface in one step; on a
// surface of scale 2 the face is twice the size.
void DrawSurfaceText(Surface& target, int x, int y, const std::string& text, const TextFont& font,
                     Rgb color, Rgb background);

}  // namespace soribe
