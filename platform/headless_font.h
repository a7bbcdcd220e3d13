// A small bitmap font for windows without a screen: every character is a
// cell of the same size, so text drawn in tests and pictures is exactly
// predictable. Its 5 × 7 glyphs grow by whole pixels to the line height
// asked for, and a bold face widens their strokes by one pixel.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/surface.h"

namespace soribe {

// How many screen pixels make one glyph pixel in this face: one for every
// nine pixels of line height, at least one.
int HeadlessScale(const TextFont& font);
// A cell is 7 glyph pixels wide and one line high.
int HeadlessCellWidth(const TextFont& font);

// Draws UTF-8 `text` opaquely at logical (x, y), in the target's logical
// pixels: one cell per character, filled with
// `background`, its glyph in `color`. Digits and '-' have readable shapes;
// other printable ASCII characters get a pattern unique to their code and
// all other characters a hollow box.
void DrawHeadlessText(Surface& target, int x, int y, const std::string& text, const TextFont& font,
                      Rgb color, Rgb background);

}  // namespace soribe
