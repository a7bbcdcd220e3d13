// Windows bitmap files in the one form the program's artwork uses: 24 bits
// per pixel, uncompressed, stored bottom-up or top-down.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/surface.h"

namespace soribe {

// The picture, or nothing when the bytes are not a well-formed 24-bit
// uncompressed bitmap file.
std::optional<Surface> DecodeBmp(std::span<const std::uint8_t> bytes);

// A bottom-up 24-bit bitmap file of the surface.
std::vector<std::uint8_t> EncodeBmp(const Surface& surface);

}  // namespace soribe
