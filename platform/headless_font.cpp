#include "platform/headless_font.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace soribe {
namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;
constexpr int kCellGlyphWidth = 7;
// A glyph stands one glyph pixel from the left of its cell, with two glyph
// pixels of the line left below it.
constexpr int kGlyphLeft = 1;
constexpr int kLineGlyphHeight = 9;

// Rows from the top; bit 4 is the leftmost column.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

constexpr std::array<Glyph, 10> kDigits = {{
    {0x0e, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0e},  // 0
    {0x04, 0x0c, 0x04, 0x04, 0x04, 0x04, 0x0e},  // 1
    {0x0e, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1f},  // 2
    {0x1f, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0e},  // 3
    {0x02, 0x06, 0x0a, 0x12, 0x1f, 0x02, 0x02},  // 4
    {0x1f, 0x10, 0x1e, 0x01, 0x01, 0x11, 0x0e},  // 5
    {0x06, 0x08, 0x10, 0x1e, 0x11, 0x11, 0x0e},  // 6
    {0x1f, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0e, 0x11, 0x11, 0x0e, 0x11, 0x11, 0x0e},  // 8
    {0x0e, 0x11, 0x11, 0x0f, 0x01, 0x02, 0x0c},  // 9
}};
constexpr Glyph kMinus = {0x00, 0x00, 0x00, 0x1f, 0x00, 0x00, 0x00};
constexpr Glyph kSpace = {};
constexpr Glyph kHollowBox = {0x1f, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1f};

// A bar on the left and, in row r, a block on the right when bit r of the
// code is set: no two codes look alike.
Glyph CodePattern(unsigned code) {
  Glyph g{};
  for (int r = 0; r < kGlyphHeight; ++r) g[r] = 0x10 | (((code >> r) & 1u) ? 0x07 : 0x00);
  return g;
}

Glyph GlyphOf(char32_t c) {
  if (c >= U'0' && c <= U'9') return kDigits[c - U'0'];
  if (c == U'-') return kMinus;
  if (c == U' ') return kSpace;
  if (c > U' ' && c < 0x7f) return CodePattern(static_cast<unsigned>(c));
  return kHollowBox;
}

// The code points of UTF-8 text, one per lead byte; only their ASCII
// values matter, so the continuation bytes are skipped, not decoded.
std::u32string CodePoints(const std::string& text) {
  std::u32string out;
  for (unsigned char byte : text) {
    if ((byte & 0xc0) == 0x80) continue;
    out.push_back(byte < 0x80 ? byte : 0xfffd);
  }
  return out;
}

// Each glyph pixel is a scale × scale block, one pixel wider in bold; the
// pixels are the target's logical ones.
void DrawGlyph(Surface& target, int x, int y, const Glyph& glyph, const TextFont& font, Rgb color) {
  const int scale = HeadlessScale(font);
  const int left = x + kGlyphLeft * scale;
  const int top = y + std::max(0, font.lineHeight - kLineGlyphHeight * scale);
  const int stroke = scale + (font.bold ? 1 : 0);
  for (int r = 0; r < kGlyphHeight; ++r)
    for (int c = 0; c < kGlyphWidth; ++c)
      if (glyph[r] & (0x10 >> c))
        target.ScaledFillRect(left + c * scale, top + r * scale, left + c * scale + stroke,
                              top + (r + 1) * scale, color);
}

}  // namespace

int HeadlessScale(const TextFont& font) { return std::max(1, font.lineHeight / kLineGlyphHeight); }

int HeadlessCellWidth(const TextFont& font) { return kCellGlyphWidth * HeadlessScale(font); }

void DrawHeadlessText(Surface& target, int x, int y, const std::string& text, const TextFont& font,
                      Rgb color, Rgb background) {
  const std::u32string chars = CodePoints(text);
  const int cell = HeadlessCellWidth(font);
  target.ScaledFillRect(x, y, x + cell * static_cast<int>(chars.size()), y + font.lineHeight,
                        background);
  for (std::size_t i = 0; i < chars.size(); ++i)
    DrawGlyph(target, x + cell * static_cast<int>(i), y, GlyphOf(chars[i]), font, color);
}

}  // namespace soribe
