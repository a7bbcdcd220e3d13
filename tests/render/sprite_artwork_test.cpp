// The committed pictures in res/, at 1x and 2x, are exactly what the artwork
// generator paints, and they keep the sheet geometry the drawing code relies
// on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "res/resources.h"
#include "res/sprite_sheets.h"
#include "tests/support/temp_dir.h"
#include "tools/sprites/artwork.h"

namespace soribe::art {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty vector, not an error, so the tests check the size
// before they rely on the bytes.
std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number by starting at its highest byte: the bytes 42 4d at offset 0 give
// 0x4d42. There is no bounds check, so the caller must know that at + size lies within the data,
// and size may be at most 4.
std::uint32_t Le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
  std::uint32_t v = 0;
  for (int i = size - 1; i >= 0; --i) v = (v << 8) | bytes[at + i];
  return v;
}

TEST(SpriteArtwork, GeneratorReproducesCommittedFilesByteForByte) {
  const testing::TempDir dir("soribe-sprites");
  ASSERT_FALSE(dir.path().empty());
  ASSERT_TRUE(WriteArtwork(dir.path().string()));
  for (const Artwork& art : AllArtwork()) {
    const std::vector<std::uint8_t> fresh = ReadBytes(dir.path() / art.fileName);
    const std::vector<std::uint8_t> committed = ReadBytes(fs::path(SORIBE_RES_DIR) / art.fileName);
    // Without this, two unreadable files would both be empty and compare as equal.
    ASSERT_FALSE(fresh.empty()) << art.fileName;
    EXPECT_TRUE(fresh == committed)
        << "res/" << art.fileName
        << " differs from the generator; build the regenerate-artwork target";
  }
}

struct FileGeometry {
  const char* name;
  int width;
  int height;
};

TEST(SpriteArtwork, FilesAreUncompressed24BitBitmapsOfTheSheetSizes) {
  // Sizes are spelled out here, not taken from AllArtwork(), so a generator and a file that agree
  // on a wrong size still fail.
  const FileGeometry files[] = {
      {"flip.bmp", kFlipSheetWidth, kFlipSheetHeight},
      {"hint.bmp", kHintSheetWidth, kHintSheetHeight},
      {"discs.bmp", kDiscSheetWidth, kDiscSheetHeight},
      {"tiles.bmp", kTileSheetWidth, kTileSheetHeight},
      {"icon32.bmp", 32, 32},
      {"icon16.bmp", 16, 16},
      {"message_icons.bmp", 4 * kMessageIconSize, kMessageIconSize},
      {"flip@2x.bmp", 2 * kFlipSheetWidth, 2 * kFlipSheetHeight},
      {"hint@2x.bmp", 2 * kHintSheetWidth, 2 * kHintSheetHeight},
      {"discs@2x.bmp", 2 * kDiscSheetWidth, 2 * kDiscSheetHeight},
      {"tiles@2x.bmp", 2 * kTileSheetWidth, 2 * kTileSheetHeight},
      {"icon32@2x.bmp", 64, 64},
      {"icon16@2x.bmp", 32, 32},
      {"message_icons@2x.bmp", 8 * kMessageIconSize, 2 * kMessageIconSize},
  };
  for (const FileGeometry& f : files) {
    SCOPED_TRACE(f.name);
    const std::vector<std::uint8_t> b = ReadBytes(fs::path(SORIBE_RES_DIR) / f.name);
    // A 14-byte file header and a 40-byte info header; this also keeps the reads below, up to byte
    // 33, in bounds.
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(Le(b, 0, 2), 0x4d42u);   // "BM"
    EXPECT_EQ(Le(b, 2, 4), b.size());  // file size
    EXPECT_EQ(Le(b, 18, 4), static_cast<std::uint32_t>(f.width));
    // A top-down bitmap stores a negative height, which fails here as a huge unsigned value.
    EXPECT_EQ(Le(b, 22, 4), static_cast<std::uint32_t>(f.height));
    EXPECT_EQ(Le(b, 28, 2), 24u);
    EXPECT_EQ(Le(b, 30, 4), 0u);  // uncompressed
    // Rows are padded to a multiple of 4 bytes: 33 pixels take 99 bytes, stored as 100.
    const std::size_t stride = (static_cast<std::size_t>(f.width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(b.size(), Le(b, 10, 4) + stride * f.height);
  }
}

}  // namespace
}  // namespace soribe::art
