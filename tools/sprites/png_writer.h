// Writes pictures as 8-bit RGB PNG files for the desktop's icon theme.
// The image data is kept in stored (uncompressed) deflate blocks: the bytes
// then depend on the picture alone, not on a compression library's version,
// so the committed icons can be checked byte for byte against the
// generator, and the tool needs nothing beyond the standard library.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sprites/image.h"

namespace soribe::art {

std::vector<std::uint8_t> EncodePng(const Image& image);

// False when the file cannot be written.
bool WritePng(const std::string& path, const Image& image);

}  // namespace soribe::art
