// All pictures the program is built with: the four sprite sheets and the two
// sizes of the application icon, each with its file name under res/.
#pragma once

#include <string>
#include <vector>

#include "tools/sprites/image.h"

namespace soribe::art {

Image MakeFlipSheet();
Image MakeHintSheet();
Image MakeDiscSheet();
Image MakeTileSheet();

struct Artwork {
  std::string fileName;
  Image image;
};

std::vector<Artwork> AllArtwork();

// Writes every picture into `directory`; false when a file cannot be written.
bool WriteArtwork(const std::string& directory);

}  // namespace soribe::art
