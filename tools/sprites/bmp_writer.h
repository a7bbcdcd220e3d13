// Writes pictures as bottom-up, uncompressed 24-bit Windows bitmap files.
// The headers carry no time stamp or resolution, so the same picture always
// gives the same bytes. The generator keeps its own writer because the
// platform library embeds the very files it writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/sprites/image.h"

namespace soribe::art {

std::vector<std::uint8_t> EncodeBmp(const Image& image);

// False when the file cannot be written.
bool WriteBmp(const std::string& path, const Image& image);

}  // namespace soribe::art
