// Conversions between surfaces and Qt images, and the program's text drawn
// onto a surface. Needs Qt Gui only (and a QGuiApplication for text).
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <string>

#include "platform/platform.h"
#include "platform/surface.h"

namespace soribe {

QColor ColorOf(Rgb c);
// The rectangle `rect` of the surface as an image.
QImage ImageOf(const Surface& surface, const QRect& rect);
QImage ImageOf(const Surface& surface);
Surface SurfaceOf(const QImage& image);

// The program's font (IPAPGothic) in the face `font` asks for.
QFont FontOf(const TextFont& font);

// Opaque two-colour text with its top-left corner at (x, y), one line of
// the face's height, copied onto the surface in one step.
void DrawText(Surface& target, int x, int y, const std::string& text, const TextFont& font,
              Rgb color, Rgb background);

}  // namespace soribe
