// Writes pictures as bitmap files with the platform's encoder, so the
// generated artwork is exactly what the program's decoder reads.
#pragma once

#include <string>

#include "tools/sprites/image.h"

namespace soribe::art {

// False when the file cannot be written.
bool WriteBmp(const std::string& path, const Image& image);

}  // namespace soribe::art
