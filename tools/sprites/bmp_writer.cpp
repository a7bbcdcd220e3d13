#include "tools/sprites/bmp_writer.h"

#include <fstream>

namespace soribe::art {
namespace {

constexpr std::uint32_t kHeadersSize = 14 + 40;  // file header, BITMAPINFOHEADER

void PutLe(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Image& image) {
  const std::uint32_t stride = (static_cast<std::uint32_t>(image.Width()) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.Height());
  std::vector<std::uint8_t> out;
  out.reserve(kHeadersSize + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  PutLe(out, kHeadersSize + pixelBytes, 4);
  PutLe(out, 0, 4);
  PutLe(out, kHeadersSize, 4);
  PutLe(out, 40, 4);
  PutLe(out, static_cast<std::uint32_t>(image.Width()), 4);
  PutLe(out, static_cast<std::uint32_t>(image.Height()), 4);
  PutLe(out, 1, 2);   // planes
  PutLe(out, 24, 2);  // bits per pixel
  PutLe(out, 0, 4);   // uncompressed
  PutLe(out, pixelBytes, 4);
  for (int i = 0; i < 4; ++i) PutLe(out, 0, 4);  // resolution and palette: unused
  for (int y = image.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Pixel p = image.At(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    out.resize(out.size() + stride - 3 * static_cast<std::uint32_t>(image.Width()), 0);
  }
  return out;
}

bool WriteBmp(const std::string& path, const Image& image) {
  const std::vector<std::uint8_t> bytes = EncodeBmp(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace soribe::art
