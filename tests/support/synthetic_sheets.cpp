/*
 * Paints four sprite sheets in memory, computing each colour from the cell's index and the pixel's
 * position inside the cell. SyntheticSheet picks the builder by resource id, and a call paints a
 * new Surface each time. Disc and flip cells go through PaintDiscCell, hint cells through
 * InsideMarker; both ways leave white outside the shape, and the mask cells are black inside it.
 */
#include "tests/support/synthetic_sheets.h"

#include "render/disc_outline.h"
#include "res/sprite_sheets.h"

namespace soribe::testing {
namespace {

constexpr Rgb kOutside = MakeRgb(255, 255, 255);
constexpr Rgb kInside = MakeRgb(0, 0, 0);

Surface Tiles() {
  Surface s(kTileSheetWidth, kTileSheetHeight);
  for (int n = 0; n < kTiles; ++n)
    for (int x = 0; x < kTileWidth; ++x)
      for (int y = 0; y < kTileHeight; ++y)
        s.SetPixel(kTileWidth * n + x, y, MakeRgb(17 * n + x, 3 * x + 4 * y, 200 - 4 * y));
  return s;
}

// Cell `cell` of a disc-shaped sheet row at height `top`, coloured by `c`.
template <typename Colour>
void PaintDiscCell(Surface& s, int left, int top, Colour c) {
  for (int x = 0; x < kDiscWidth; ++x)
    for (int y = 0; y < kDiscHeight; ++y)
      s.SetPixel(left + x, top + y, InsideDisc(x, y) ? c(x, y) : kOutside);
}

Surface Discs() {
  Surface s(kDiscSheetWidth, kDiscSheetHeight);
  for (int d = 0; d < kDiscTypes; ++d)
    PaintDiscCell(s, kDiscWidth * d, 0,
                  [d](int x, int y) { return MakeRgb(60 * d + x, 240 - 50 * d, 5 * y); });
  PaintDiscCell(s, kDiscMaskX, 0, [](int, int) { return kInside; });
  return s;
}

Surface Flip() {
  Surface s(kFlipSheetWidth, kFlipSheetHeight);
  for (int c = 0; c < kFlipFrames; ++c)
    for (int r = 0; r < kFlipRows; ++r)
      PaintDiscCell(s, kDiscWidth * c, kDiscHeight * r,
                    [c, r](int x, int y) { return MakeRgb(20 * c + x, 40 * r + y, 100); });
  return s;
}

Surface Hints() {
  Surface s(kHintSheetWidth, kHintSheetHeight);
  for (int i = 0; i < 5; ++i)
    for (int x = 0; x < kHintWidth; ++x)
      for (int y = 0; y < kHintHeight; ++y) {
        const Rgb marker = i == kHintMaskCell ? kInside : MakeRgb(50 * i, 7 * x, 9 * y);
        s.SetPixel(kHintWidth * i + x, y, InsideMarker(x, y) ? marker : kOutside);
      }
  return s;
}

}  // namespace

// Tests the ellipse centred on (15.5, 11.5) with half-axes 11 and 9. Doubled coordinates keep the
// half-pixel centre in integers. In row 11, x = 5 gives 441 * 81 + 121 = 35842, within the limit
// of 39204, while x = 4 gives 42970 and is outside.
bool InsideMarker(int x, int y) {
  const int dx = 2 * x - 31;
  const int dy = 2 * y - 23;
  return dx * dx * 81 + dy * dy * 121 <= 81 * 121 * 4;
}

Surface SyntheticSheet(int id) {
  switch (id) {
    case kTileSheetId:
      return Tiles();
    case kDiscSheetId:
      return Discs();
    case kFlipSheetId:
      return Flip();
    case kHintSheetId:
      return Hints();
    default:
      // An unknown id gives a default-constructed Surface rather than an error.
      return {};
  }
}

}  // namespace soribe::testing
