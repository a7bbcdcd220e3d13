/*
 * Encodes an image in memory as a complete PNG, then writes it in one go. Pixels become filtered
 * scanlines, these are wrapped in a zlib stream, and that becomes the single IDAT chunk between
 * IHDR and IEND. Chunks are appended to one growing buffer, so their order in EncodePng is the
 * file's order.
 */
#include "tools/sprites/png_writer.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace soribe::art {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A stored block's length field has 16 bits.
constexpr std::size_t kStoredBlockMax = 65535;

std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// CRC-32 as PNG chunks carry it.
std::uint32_t Crc32(const Bytes& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ bytes[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// The zlib stream's checksum of the uncompressed data.
std::uint32_t Adler32(const Bytes& bytes) {
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : bytes) {
    // Reducing at every byte keeps both sums below 65521, so they fit the two 16-bit halves of the
    // result.
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

// Most significant byte first, as PNG's integers and the zlib checksum need; the stored block
// lengths are the other way round and are written separately.
void PutBe(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBe(out, static_cast<std::uint32_t>(data.size()));
  // The checksum covers the type and data but not the length, so it starts here.
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBe(out, Crc32(out, start));
}

// Each row: filter type 0 (none), then red, green, blue per pixel.
Bytes Scanlines(const Image& image) {
  Bytes raw;
  raw.reserve(static_cast<std::size_t>(image.Height()) * (1 + 3 * image.Width()));
  for (int y = 0; y < image.Height(); ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.Width(); ++x) {
      const Pixel p = image.At(x, y);
      raw.insert(raw.end(), {p.r, p.g, p.b});
    }
  }
  return raw;
}

// A zlib stream of stored deflate blocks.
Bytes StoredZlib(const Bytes& raw) {
  Bytes out = {0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  std::size_t at = 0;
  // Runs at least once, so empty input still yields a final block. A 256 x 256 image has 256 * 769
  // = 196864 bytes: three full blocks and a last one of 259.
  do {
    const std::size_t n = std::min(kStoredBlockMax, raw.size() - at);
    const bool last = at + n == raw.size();
    const auto len = static_cast<std::uint16_t>(n);
    // The format repeats the length with its bits inverted; ~ works on a promoted int, so the cast
    // brings it back to 16 bits.
    const auto nlen = static_cast<std::uint16_t>(~len);
    out.insert(out.end(), {static_cast<std::uint8_t>(last ? 1 : 0), static_cast<std::uint8_t>(len),
                           static_cast<std::uint8_t>(len >> 8), static_cast<std::uint8_t>(nlen),
                           static_cast<std::uint8_t>(nlen >> 8)});
    out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
               raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  PutBe(out, Adler32(raw));
  return out;
}

}  // namespace

Bytes EncodePng(const Image& image) {
  Bytes out(std::begin(kSignature), std::end(kSignature));
  Bytes header;
  PutBe(header, static_cast<std::uint32_t>(image.Width()));
  PutBe(header, static_cast<std::uint32_t>(image.Height()));
  header.insert(header.end(),
                {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, standard filters, no interlace
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", StoredZlib(Scanlines(image)));
  PutChunk(out, "IEND", {});
  return out;
}

bool WritePng(const std::string& path, const Image& image) {
  const Bytes bytes = EncodePng(image);
  // If opening fails, the stream stays in its failed state, the write does nothing and the result
  // is false.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace soribe::art
