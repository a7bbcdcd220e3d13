// soribe-sprites [directory]: writes the sprite sheets and the application
// icon as bitmap files into the directory (default: res), and the icon
// theme's icons as PNG files into its icons/ folder.
#include <cstdio>
#include <string>

#include "tools/sprites/artwork.h"

int main(int argc, char** argv) {
  const std::string directory = argc > 1 ? argv[1] : "res";
  if (!soribe::art::WriteArtwork(directory)) {
    std::fprintf(stderr, "soribe-sprites: cannot write into %s\n", directory.c_str());
    return 1;
  }
  return 0;
}
