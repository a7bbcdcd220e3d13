/*
 * Copies an Image into a Surface pixel by pixel, encodes that with EncodeBmp and replaces the file
 * at the given path with the bytes.
 */
#include "tools/sprites/bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "platform/bmp.h"

namespace soribe::art {
namespace {

Surface ToSurface(const Image& image) {
  Surface surface(image.Width(), image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Pixel p = image.At(x, y);
      surface.SetPixel(x, y, MakeRgb(p.r, p.g, p.b));
    }
  }
  return surface;
}

}  // namespace

bool WriteBmp(const std::string& path, const Image& image) {
  const std::vector<std::uint8_t> bytes = EncodeBmp(ToSurface(image));
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // After a failed open the stream stays in a failed state and write does nothing, so that case
  // gives false here too.
  return static_cast<bool>(file);
}

}  // namespace soribe::art
