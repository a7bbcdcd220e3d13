// All pictures the program is built with: the four sprite sheets, the two
// sizes of the application icon and the message boxes' icons, each with its
// file name under res/. Every
// picture exists at scale 1 and at scale 2 ("name@2x.bmp"): the same drawing
// at twice the width and height, for screens that draw at 2x. Beside them,
// the icon for the desktop's icon theme, drawn for each size it is
// installed in (res/icons/soribe-<size>.png).
#pragma once

#include <string>
#include <vector>

#include "tools/sprites/image.h"

namespace soribe::art {

// The scales the pictures are painted at.
inline constexpr int kScales[] = {1, 2};

Image MakeFlipSheet(int scale);
Image MakeHintSheet(int scale);
Image MakeDiscSheet(int scale);
Image MakeTileSheet(int scale);

// The sizes of the icon theme's icons, in pixels.
inline constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

enum class FileFormat { kBmp, kPng };

struct Artwork {
  std::string fileName;  // relative to res/
  Image image;
  FileFormat format = FileFormat::kBmp;
};

std::vector<Artwork> AllArtwork();

// Writes every picture into `directory`, making its icons/ folder; false
// when a file cannot be written.
bool WriteArtwork(const std::string& directory);

}  // namespace soribe::art
