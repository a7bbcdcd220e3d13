/*
 * Pixels lie row by row in one vector, and each drawing call clips to the surface before it
 * computes an index. Colours are masked to 24 bits on the way in, so no stored pixel can equal
 * `kInvalidColor`. A call that changes the picture ends by reporting the clipped rectangle to the
 * listener, synchronously; one that is clipped away entirely reports nothing.
 */
#include "platform/surface.h"

#include <algorithm>

namespace soribe {

Surface::Surface(int width, int height, Rgb fill, int scale)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      scale_(std::max(scale, 1)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill & 0xffffff) {}

void Surface::Rescale(int scale) {
  scale = std::max(scale, 1);
  // The logical size has to be taken while `scale_` still holds the old value: 1220 pixels at
  // scale 2 are 610 logical ones, which become 610 at scale 1.
  const int logicalWidth = width_ / scale_;
  const int logicalHeight = height_ / scale_;
  width_ = logicalWidth * scale;
  height_ = logicalHeight * scale;
  scale_ = scale;
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  Changed(0, 0, width_, height_);
}

Rgb Surface::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kInvalidColor;
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Surface::SetPixel(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = c & 0xffffff;
  Changed(x, y, 1, 1);
}

void Surface::BitBlt(int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
  // Clip the rectangle against the source and the destination first, so
  // that only pixels inside both are ever addressed. Offsets are taken in
  // 64 bits: a far-off rectangle must not overflow them.
  const long long x0 = std::max({0LL, -static_cast<long long>(sx), -static_cast<long long>(x)});
  const long long y0 = std::max({0LL, -static_cast<long long>(sy), -static_cast<long long>(y)});
  // The bounds are offsets within the rectangle, not coordinates. On a surface 610 wide, a copy
  // with w = 20 at x = 600 ends at offset 10, while one at x = -5 starts at offset 5, given enough
  // source.
  const long long x1 = std::min({static_cast<long long>(w), static_cast<long long>(src.width_) - sx,
                                 static_cast<long long>(width_) - x});
  const long long y1 =
      std::min({static_cast<long long>(h), static_cast<long long>(src.height_) - sy,
                static_cast<long long>(height_) - y});
  if (x1 <= x0 || y1 <= y0) return;
  const auto columns = static_cast<std::size_t>(x1 - x0);
  // A copy within one surface reads a snapshot, so overlapping rectangles
  // behave like a copy through a temporary.
  const std::vector<Rgb> snapshot = (&src == this) ? pixels_ : std::vector<Rgb>();
  const std::vector<Rgb>& from = (&src == this) ? snapshot : src.pixels_;
  for (long long j = y0; j < y1; ++j) {
    const Rgb* in = from.data() + (sy + j) * src.width_ + (sx + x0);
    Rgb* out = pixels_.data() + (y + j) * width_ + (x + x0);
    // For kSrcErase a black source pixel gives black and a white one inverts the destination;
    // source 0xff over 0x0f gives 0xf0.
    for (std::size_t i = 0; i < columns; ++i)
      out[i] = rop == Rop::kSrcCopy ? in[i] : (in[i] & ~out[i] & 0xffffff);
  }
  Changed(static_cast<int>(x + x0), static_cast<int>(y + y0), static_cast<int>(x1 - x0),
          static_cast<int>(y1 - y0));
}

void Surface::FillRect(int l, int t, int r, int b, Rgb c) {
  l = std::max(l, 0);
  t = std::max(t, 0);
  r = std::min(r, width_);
  b = std::min(b, height_);
  // Catches rectangles that are empty, reversed or wholly outside, before `pixels_` is indexed or
  // a negative count reaches the fill.
  if (r <= l || b <= t) return;
  for (int y = t; y < b; ++y)
    std::fill_n(&pixels_[static_cast<std::size_t>(y) * width_ + l], r - l, c & 0xffffff);
  Changed(l, t, r - l, b - t);
}

}  // namespace soribe
