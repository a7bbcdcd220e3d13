#include "render/sprite_preparation.h"

#include <span>

#include "render/disc_outline.h"
#include "render/disc_outline_2x.h"
#include "res/sprite_sheets.h"

namespace soribe {
namespace {

// The outline of the disc shape in the sheets of the given scale.
std::span<const OutlinePoint> OutlineAt(int scale) {
  if (scale == 2) return kDiscOutline2x;
  return kDiscOutline;
}

// Sheet coordinates at the sheets' scale: every size and place of the
// layout times the scale; only the outline is drawn for each scale itself.
struct SheetGeometry {
  int k;  // the scale
  std::span<const OutlinePoint> outline;

  int operator()(int v) const { return v * k; }
  // Where a disc-shaped sprite and a hint marker stand on tile `style`.
  int DiscBackgroundX(int style) const { return k * (kTileWidth * style + kDiscInTileX); }
  int HintBackgroundX(int style) const { return k * (kTileWidth * style + kHintInTileX); }
};

// The hint copies are one row taller than the hint sheet; the extra row
// falls outside it and changes nothing.
constexpr int kMarkerAreaWidth = kHintWidth;
constexpr int kMarkerAreaHeight = kHintHeight + 1;

Rgb Average(Rgb a, Rgb b) {
  return MakeRgb((RedOf(a) + RedOf(b)) / 2, (GreenOf(a) + GreenOf(b)) / 2,
                 (BlueOf(a) + BlueOf(b)) / 2);
}

// Blends the outline of the disc-shaped cell at (cx, cy) of `sheet` with the
// board square it will stand on, so its edge does not look jagged.
void SmoothEdge(const SheetGeometry& g, Surface& sheet, int cx, int cy, const Surface& tiles,
                int style) {
  for (const OutlinePoint& p : g.outline) {
    const Rgb sprite = sheet.GetPixel(cx + p.x, cy + p.y);
    const Rgb square = tiles.GetPixel(g.DiscBackgroundX(style) + p.x, g(kDiscInTileY) + p.y);
    sheet.SetPixel(cx + p.x, cy + p.y, Average(sprite, square));
  }
}

// A w × h rectangle of a surface.
struct Area {
  Surface* surface;
  int x;
  int y;
};
struct SourceArea {
  const Surface* surface;
  int x;
  int y;
};

// Replaces the white surround of `sprite` by `background`, working in
// `scratch`: background AND NOT mask leaves the square outside the shape
// and black inside; the sprite erased onto that keeps its own pixels
// inside and, being white outside, the square there.
void Composite(Area scratch, int w, int h, SourceArea background, SourceArea mask, Area sprite) {
  Surface& r = *scratch.surface;
  r.BitBlt(scratch.x, scratch.y, w, h, *background.surface, background.x, background.y,
           Rop::kSrcCopy);
  r.BitBlt(scratch.x, scratch.y, w, h, *mask.surface, mask.x, mask.y, Rop::kSrcErase);
  r.BitBlt(scratch.x, scratch.y, w, h, *sprite.surface, sprite.x, sprite.y, Rop::kSrcErase);
  sprite.surface->BitBlt(sprite.x, sprite.y, w, h, r, scratch.x, scratch.y, Rop::kSrcCopy);
}

void PrepareDiscs(const SheetGeometry& g, Sprites& s, Surface& scratch, int style) {
  const int bx = g.DiscBackgroundX(style);
  const int by = g(kDiscInTileY);
  for (int d = 0; d < kDiscTypes; ++d) SmoothEdge(g, s.discs, g(kDiscWidth * d), 0, s.tiles, style);
  for (int d = 0; d < kDiscTypes; ++d)
    Composite({&scratch, bx, by}, g(kDiscWidth), g(kDiscHeight), {&s.tiles, bx, by},
              {&s.discs, g(kDiscMaskX), 0}, {&s.discs, g(kDiscWidth * d), 0});
}

void PrepareFlipFrames(const SheetGeometry& g, Sprites& s, Surface& scratch, int style) {
  const int bx = g.DiscBackgroundX(style);
  const int by = g(kDiscInTileY);
  for (int c = 0; c < kFlipFrames; ++c)
    for (int r = 0; r < kFlipRows; ++r)
      SmoothEdge(g, s.flip, g(kDiscWidth * c), g(kDiscHeight * r), s.tiles, style);
  for (int c = 0; c < kFlipFrames; ++c)
    for (int r = 0; r < kFlipRows; ++r)
      Composite({&scratch, bx, by}, g(kDiscWidth), g(kDiscHeight), {&s.tiles, bx, by},
                {&s.discs, g(kDiscMaskX), 0}, {&s.flip, g(kDiscWidth * c), g(kDiscHeight * r)});
}

void PrepareHints(const SheetGeometry& g, Sprites& s, Surface& scratch, int style) {
  for (int i = 0; i < kDiscTypes; ++i)
    Composite({&scratch, 0, 0}, g(kMarkerAreaWidth), g(kMarkerAreaHeight),
              {&s.tiles, g.HintBackgroundX(style), g(kHintInTileY)}, {&s.hint, g(kHintMaskX), 0},
              {&s.hint, g(kHintWidth * i), 0});
}

// Tiles 10 and 11: the board square with each player's prepared disc.
void PreparePlayerTiles(const SheetGeometry& g, Sprites& s, int style, int disc1, int disc2) {
  const int discs[2] = {disc1, disc2};
  const int tiles[2] = {kPlayer1Tile, kPlayer2Tile};
  for (int p = 0; p < 2; ++p) {
    const int tx = g(kTileWidth * tiles[p]);
    s.tiles.BitBlt(tx, 0, g(kTileWidth), g(kTileHeight), s.tiles, g(kTileWidth * style), 0,
                   Rop::kSrcCopy);
    s.tiles.BitBlt(tx + g(kDiscInTileX), g(kDiscInTileY), g(kDiscWidth), g(kDiscHeight), s.discs,
                   g(kDiscWidth * discs[p]), 0, Rop::kSrcCopy);
  }
}

}  // namespace

void PrepareSprites(Sprites& s, int style, int disc1, int disc2, const SheetLoader& load) {
  Surface discs = load(kDiscSheetId);
  Surface flip = load(kFlipSheetId);
  Surface hint = load(kHintSheetId);
  // The tile sheet is loaded once for each scale: again only when the
  // sprites move to a screen of another density.
  if (!s.ready || s.tiles.Scale() != discs.Scale()) {
    s.tiles = load(kTileSheetId);
    s.ready = 1;
  }
  s.discs = std::move(discs);
  s.flip = std::move(flip);
  s.hint = std::move(hint);

  const SheetGeometry g{s.discs.Scale(), OutlineAt(s.discs.Scale())};
  Surface scratch = load(kTileSheetId);
  PrepareDiscs(g, s, scratch, style);
  PrepareFlipFrames(g, s, scratch, style);
  PrepareHints(g, s, scratch, style);
  PreparePlayerTiles(g, s, style, disc1, disc2);
}

}  // namespace soribe
