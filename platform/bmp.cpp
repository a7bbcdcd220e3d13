/*
 * Converts between BMP file bytes and a Surface, for uncompressed 24-bit images. Decoding checks
 * the headers and the room for the pixel rows before it reads a pixel, and returns no surface when
 * a check fails. Encoding writes a fixed 54-byte header and then the rows, bottom row first. Both
 * take the padded row size from RowStride.
 */
#include "platform/bmp.h"

#include <cstdlib>
#include <limits>

namespace soribe {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;     // BITMAPINFOHEADER; later versions only add fields
constexpr std::uint16_t kBitmapMagic = 0x4d42;  // "BM"
constexpr int kBitsPerPixel = 24;
constexpr std::uint32_t kUncompressed = 0;  // BI_RGB

// The lowest address holds the lowest byte, so the loop runs from the last byte down: 42 4d in hex
// reads as 0x4d42. The caller must have checked that the bytes exist.
std::uint32_t ReadLe(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | bytes[at + i];
  return value;
}

void WriteLe(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Each row of pixels is padded to a multiple of four bytes.
std::size_t RowStride(int width) {
  // Adding 3 and clearing the two low bits rounds up: width 5 takes 15 bytes, 18 after the
  // addition, 16 after the mask.
  return (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
}

}  // namespace

std::optional<Surface> DecodeBmp(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
  if (ReadLe(bytes, 0, 2) != kBitmapMagic) return std::nullopt;
  const std::size_t pixelOffset = ReadLe(bytes, 10, 4);
  const std::size_t infoSize = ReadLe(bytes, 14, 4);
  // Longer headers pass because the fields read below keep their places, and the pixels are found
  // through pixelOffset, not by header size.
  if (infoSize < kInfoHeaderSize) return std::nullopt;
  const auto width = static_cast<std::int32_t>(ReadLe(bytes, 18, 4));
  const auto height = static_cast<std::int32_t>(ReadLe(bytes, 22, 4));
  const int planes = static_cast<int>(ReadLe(bytes, 26, 2));
  const int bits = static_cast<int>(ReadLe(bytes, 28, 2));
  const std::uint32_t compression = ReadLe(bytes, 30, 4);
  if (planes != 1 || bits != kBitsPerPixel || compression != kUncompressed) return std::nullopt;
  // The smallest 32-bit height has no positive counterpart, so it must be turned away before
  // std::abs.
  if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min())
    return std::nullopt;

  // A negative height marks rows stored top-down.
  const bool bottomUp = height > 0;
  const int rows = std::abs(height);
  const std::size_t stride = RowStride(width);
  // The offset is compared first so that the unsigned subtraction cannot wrap, and dividing avoids
  // a product that could overflow. With stride 16, 32 bytes after the offset hold two rows; the
  // last row needs its padding too.
  if (pixelOffset > bytes.size() ||
      (bytes.size() - pixelOffset) / stride < static_cast<std::size_t>(rows))
    return std::nullopt;

  Surface surface(width, rows);
  for (int y = 0; y < rows; ++y) {
    const std::size_t row =
        pixelOffset + stride * static_cast<std::size_t>(bottomUp ? rows - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      surface.SetPixel(x, y, MakeRgb(bytes[at + 2], bytes[at + 1], bytes[at]));  // stored B, G, R
    }
  }
  return surface;
}

std::vector<std::uint8_t> EncodeBmp(const Surface& surface) {
  const std::size_t stride = RowStride(surface.Width());
  const std::size_t pixelBytes = stride * surface.Height();
  const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
  std::vector<std::uint8_t> out;
  out.reserve(offset + pixelBytes);
  WriteLe(out, kBitmapMagic, 2);
  WriteLe(out, static_cast<std::uint32_t>(offset + pixelBytes), 4);
  WriteLe(out, 0, 4);
  WriteLe(out, static_cast<std::uint32_t>(offset), 4);
  WriteLe(out, kInfoHeaderSize, 4);
  WriteLe(out, static_cast<std::uint32_t>(surface.Width()), 4);
  // A positive height announces bottom-up rows, so it must agree with the downward loop over y
  // below.
  WriteLe(out, static_cast<std::uint32_t>(surface.Height()), 4);
  WriteLe(out, 1, 2);
  WriteLe(out, kBitsPerPixel, 2);
  WriteLe(out, kUncompressed, 4);
  WriteLe(out, static_cast<std::uint32_t>(pixelBytes), 4);
  for (int i = 0; i < 4; ++i) WriteLe(out, 0, 4);  // resolution and palette: unused
  for (int y = surface.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const Rgb c = surface.GetPixel(x, y);
      out.push_back(static_cast<std::uint8_t>(BlueOf(c)));
      out.push_back(static_cast<std::uint8_t>(GreenOf(c)));
      out.push_back(static_cast<std::uint8_t>(RedOf(c)));
    }
    // Pads the row with zeros up to the stride: one byte for width 5, none for width 4.
    out.resize(out.size() + stride - 3 * static_cast<std::size_t>(surface.Width()), 0);
  }
  return out;
}

}  // namespace soribe
