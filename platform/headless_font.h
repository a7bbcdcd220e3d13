// A small fixed bitmap font for windows without a screen: every character
// is a cell of the same size, so text drawn in tests and pictures is
// exactly predictable.
#pragma once

#include <string>

#include "platform/surface.h"

namespace soribe {

inline constexpr int kHeadlessCellWidth = 7;
inline constexpr int kHeadlessCellHeight = 12;

// Draws UTF-8 `text` opaquely: one cell per character, filled with
// `background`, its glyph in `color`. Digits and '-' have readable shapes;
// other printable ASCII characters get a pattern unique to their code and
// all other characters a hollow box.
void DrawHeadlessText(Surface& target, int x, int y, const std::string& text, Rgb color,
                      Rgb background);

}  // namespace soribe
