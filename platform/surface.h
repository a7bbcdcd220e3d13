// A 24-bit picture in memory: the window's client area, a sprite surface or
// a loaded sheet. Block copies, pixels and rectangles are exact bit
// operations; everything is clipped to both surfaces.
//
// A surface has a scale: the device pixels across (and down) that stand for
// one pixel of the drawing code, 1 on an ordinary screen and 2 on a
// high-density one. BitBlt, FillRect and the pixel operations address
// device pixels; the Scaled operations take the drawing code's (logical)
// coordinates and multiply them by the scale, so the same drawing steps
// paint the same picture at either resolution.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace soribe {

// A colour as the drawing code writes it: red in bits 0–7, green in 8–15,
// blue in 16–23.
using Rgb = std::uint32_t;
constexpr Rgb MakeRgb(int r, int g, int b) {
  return static_cast<Rgb>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int RedOf(Rgb c) { return c & 0xff; }
constexpr int GreenOf(Rgb c) { return (c >> 8) & 0xff; }
constexpr int BlueOf(Rgb c) { return (c >> 16) & 0xff; }
inline constexpr Rgb kInvalidColor = 0xffffffffu;  // GetPixel outside the surface

enum class Rop {
  kSrcCopy,   // destination = source
  kSrcErase,  // destination = source AND NOT destination
};

class Surface {
 public:
  Surface() = default;
  // width × height device pixels.
  Surface(int width, int height, Rgb fill = 0, int scale = 1);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  int Scale() const { return scale_; }
  // Starts afresh at another scale with the same logical size, all black;
  // the change listener stays.
  void Rescale(int scale);

  Rgb GetPixel(int x, int y) const;  // kInvalidColor outside
  void SetPixel(int x, int y, Rgb c);

  // Copies w × h pixels from (sx, sy) of `src` to (x, y); only pixels that
  // lie inside both surfaces take part.
  void BitBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop);
  // Solid rectangle (l, t)–(r, b), right and bottom edges exclusive.
  void FillRect(int l, int t, int r, int b, Rgb c);

  // BitBlt and FillRect in logical pixels. Both surfaces of a copy have the
  // same scale.
  void ScaledBitBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
    const int k = scale_;
    BitBlt(x * k, y * k, w * k, h * k, src, sx * k, sy * k, rop);
  }
  void ScaledFillRect(int l, int t, int r, int b, Rgb c) {
    const int k = scale_;
    FillRect(l * k, t * k, r * k, b * k, c);
  }

  const std::vector<Rgb>& Pixels() const { return pixels_; }

  // Called with the rectangle (x, y, w, h) after every change, so that a
  // window can show each drawing at once.
  void SetChangeListener(std::function<void(int, int, int, int)> listener) {
    listener_ = std::move(listener);
  }

  friend bool operator==(const Surface& a, const Surface& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.scale_ == b.scale_ &&
           a.pixels_ == b.pixels_;
  }

 private:
  void Changed(int x, int y, int w, int h) {
    if (listener_ && w > 0 && h > 0) listener_(x, y, w, h);
  }

  int width_ = 0;
  int height_ = 0;
  int scale_ = 1;
  std::vector<Rgb> pixels_;  // row-major
  std::function<void(int, int, int, int)> listener_;
};

}  // namespace soribe
