/*
 * Checks BMP encoding and decoding, partly against each other and partly against bytes written out
 * by hand. Most tests encode a small generated picture and then decode it directly or after
 * patching, rearranging or cutting the file's bytes, so the encoder's own header layout is the
 * base for the decoder's other cases. A file that stores the same pixels in another permitted way
 * must give an equal surface, and a damaged one must give an empty optional.
 */
#include "platform/bmp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace soribe {
namespace {

// The 14-byte file header plus the 40-byte info header that the encoder puts before the pixels.
constexpr std::size_t kPixelOffset = 54;

// Red depends on the column and green on the row, so swapped rows, columns or channels show up:
// (1,0) is 18,2,3 but (0,1) is 1,31,3.
Surface Sample(int w, int h) {
  Surface s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) s.SetPixel(x, y, MakeRgb(17 * x + 1, 29 * y + 2, x * y + 3));
  return s;
}

// Overwrites four existing bytes, lowest first, so `at + 3` must lie inside the vector.
void PutLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Widths 1 to 5 cover every amount of row padding.
class BmpRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(BmpRoundTrip, DecodeGivesBackTheEncodedSurface) {
  const Surface s = Sample(GetParam(), 3);
  const std::vector<std::uint8_t> file = EncodeBmp(s);
  // Rows are padded to a multiple of 4 bytes: width 1 takes 3 bytes and becomes 4, width 5 takes
  // 15 and becomes 16, width 4 needs no padding.
  const std::size_t stride = (3 * GetParam() + 3) / 4 * 4;
  EXPECT_EQ(file.size(), kPixelOffset + 3 * stride);
  const auto decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, s);
}

INSTANTIATE_TEST_SUITE_P(Widths, BmpRoundTrip, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& test) { return "width" + std::to_string(test.param); });

TEST(Bmp, StoresBlueGreenRedBottomRowFirst) {
  Surface s(1, 2);
  s.SetPixel(0, 0, MakeRgb(0x11, 0x22, 0x33));
  s.SetPixel(0, 1, MakeRgb(0x44, 0x55, 0x66));
  const std::vector<std::uint8_t> file = EncodeBmp(s);
  const std::vector<std::uint8_t> pixels(file.begin() + kPixelOffset, file.end());
  // The lower pixel comes first, and each 3-byte row ends in one zero byte of padding.
  EXPECT_EQ(pixels, (std::vector<std::uint8_t>{0x66, 0x55, 0x44, 0, 0x33, 0x22, 0x11, 0}));
}

TEST(Bmp, DecodesTopDownRows) {
  // The same pixels stored top-down: negative height, rows in reverse order.
  const Surface s = Sample(3, 4);
  std::vector<std::uint8_t> file = EncodeBmp(s);
  const std::size_t stride = 12;
  std::vector<std::uint8_t> flipped(file.begin(), file.begin() + kPixelOffset);
  for (int row = 3; row >= 0; --row) {
    const auto begin = file.begin() + kPixelOffset + row * stride;
    flipped.insert(flipped.end(), begin, begin + stride);
  }
  // Byte 22 holds the height; the cast keeps the two's complement bits, so -4 is stored as FC FF
  // FF FF.
  PutLe32(flipped, 22, static_cast<std::uint32_t>(-4));
  const auto decoded = DecodeBmp(flipped);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, s);
}

TEST(Bmp, HonoursThePixelOffsetAndLargerHeaders) {
  // A version-5 header (124 bytes) puts the pixels further back.
  const Surface s = Sample(2, 2);
  const std::vector<std::uint8_t> plain = EncodeBmp(s);
  std::vector<std::uint8_t> file(plain.begin(), plain.begin() + kPixelOffset);
  file.resize(14 + 124, 0);
  file.insert(file.end(), plain.begin() + kPixelOffset, plain.end());
  // The pixels now begin at byte 138; a decoder that assumed 54 would read the zero filler of the
  // header instead.
  PutLe32(file, 10, 14 + 124);
  PutLe32(file, 14, 124);
  const auto decoded = DecodeBmp(file);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(*decoded, s);
}

// One byte to overwrite in an otherwise valid file. For wider fields this is the low byte, enough
// because the values there are small.
struct Damage {
  const char* name;
  std::size_t at;
  std::uint8_t value;
};

class BmpRejects : public ::testing::TestWithParam<Damage> {};

TEST_P(BmpRejects, OtherFormatsAndBrokenFiles) {
  std::vector<std::uint8_t> file = EncodeBmp(Sample(3, 3));
  file[GetParam().at] = GetParam().value;
  EXPECT_FALSE(DecodeBmp(file).has_value());
}

// The names become parts of test names, so they must be unique and use only letters, digits and
// underscores. The undamaged file has 54 + 3 * 12 = 90 bytes, which puts a pixel offset of 200
// past its end.
INSTANTIATE_TEST_SUITE_P(Cases, BmpRejects,
                         ::testing::Values(Damage{"magic", 0, 'X'}, Damage{"eight_bits", 28, 8},
                                           Damage{"thirty_two_bits", 28, 32},
                                           Damage{"compressed", 30, 1}, Damage{"two_planes", 26, 2},
                                           Damage{"small_header", 14, 12},
                                           Damage{"zero_width", 18, 0},
                                           Damage{"zero_height", 22, 0},
                                           Damage{"pixels_past_end", 10, 200}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(Bmp, RejectsTruncatedFiles) {
  std::vector<std::uint8_t> file = EncodeBmp(Sample(3, 3));
  file.pop_back();  // even a missing padding byte of the last row
  EXPECT_FALSE(DecodeBmp(file).has_value());
  // Thirty bytes end inside the info header, and the empty file below has no header at all.
  EXPECT_FALSE(DecodeBmp(std::vector<std::uint8_t>(file.begin(), file.begin() + 30)).has_value());
  EXPECT_FALSE(DecodeBmp({}).has_value());
}

}  // namespace
}  // namespace soribe
