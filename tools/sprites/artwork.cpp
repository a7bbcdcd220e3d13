/*
 * Paints the sprite sheets and icons and writes them below one directory. The sheet functions
 * place cells by the unscaled sheet constants times the scale, so a cell's position at scale 2 is
 * exactly twice that at scale 1. AllArtwork gathers the images with their file names and formats,
 * and WriteArtwork saves them one by one.
 */
#include "tools/sprites/artwork.h"

#include <filesystem>
#include <system_error>

#include "res/sprite_sheets.h"
#include "tools/sprites/bmp_writer.h"
#include "tools/sprites/disc_art.h"
#include "tools/sprites/icon_art.h"
#include "tools/sprites/marker_art.h"
#include "tools/sprites/message_icon_art.h"
#include "tools/sprites/png_writer.h"
#include "tools/sprites/tile_art.h"

namespace soribe::art {

// The row selects the colour pair and the column the stage of the turn: column 0 shows the first
// colour as a whole disc, the last column the second.
Image MakeFlipSheet(int scale) {
  Image sheet(kFlipSheetWidth * scale, kFlipSheetHeight * scale);
  for (int row = 0; row < kFlipRows; ++row) {
    const FlipRow colours = kFlipRowColours[row];
    for (int column = 0; column < kFlipFrames; ++column)
      PaintFlipFrame(sheet, column * kDiscWidth * scale, row * kDiscHeight * scale, colours.first,
                     colours.second, column, scale);
  }
  return sheet;
}

Image MakeHintSheet(int scale) {
  Image sheet(kHintSheetWidth * scale, kHintSheetHeight * scale);
  for (int type = 0; type < kDiscTypes; ++type)
    PaintMarker(sheet, type * kHintWidth * scale, 0, type, scale);
  PaintMarkerMask(sheet, kHintMaskX * scale, 0, scale);
  return sheet;
}

Image MakeDiscSheet(int scale) {
  Image sheet(kDiscSheetWidth * scale, kDiscSheetHeight * scale);
  for (int type = 0; type < kDiscTypes; ++type)
    PaintDisc(sheet, type * kDiscWidth * scale, 0, type, scale);
  PaintDiscMask(sheet, kDiscMaskX * scale, 0, scale);
  return sheet;
}

Image MakeTileSheet(int scale) {
  Image sheet(kTileSheetWidth * scale, kTileSheetHeight * scale);
  for (int style = 0; style < kBoardStyles; ++style)
    PaintBoardSquare(sheet, style * kTileWidth * scale, style, scale);
  // The player tiles share the row with the board styles and are painted last, so an index below
  // kBoardStyles would cover a style.
  PaintPlaceholderTile(sheet, kPlayer1Tile * kTileWidth * scale, scale);
  PaintPlaceholderTile(sheet, kPlayer2Tile * kTileWidth * scale, scale);
  return sheet;
}

namespace {

std::string FileName(const std::string& name, int scale) {
  return scale == 1 ? name + ".bmp" : name + "@" + std::to_string(scale) + "x.bmp";
}

}  // namespace

// Seven pictures at two scales and seven theme icons make 21 entries.
std::vector<Artwork> AllArtwork() {
  std::vector<Artwork> all;
  for (int scale : kScales) {
    all.push_back({FileName("flip", scale), MakeFlipSheet(scale)});
    all.push_back({FileName("hint", scale), MakeHintSheet(scale)});
    all.push_back({FileName("discs", scale), MakeDiscSheet(scale)});
    all.push_back({FileName("tiles", scale), MakeTileSheet(scale)});
    all.push_back({FileName("icon32", scale), MakeIcon(32, scale)});
    all.push_back({FileName("icon16", scale), MakeIcon(16, scale)});
    all.push_back({FileName("message_icons", scale), MakeMessageIconSheet(scale)});
  }
  // Theme icons are drawn afresh for each size at scale 1, and they name their format because
  // Artwork defaults to kBmp.
  for (int size : kThemeIconSizes)
    all.push_back(
        {"icons/soribe-" + std::to_string(size) + ".png", MakeIcon(size, 1), FileFormat::kPng});
  return all;
}

bool WriteArtwork(const std::string& directory) {
  std::error_code error;
  // Creates the directory itself too when it is absent; existing folders are no error. This comes
  // first because opening an output file does not create its folder.
  std::filesystem::create_directories(directory + "/icons", error);
  if (error) return false;
  for (const Artwork& art : AllArtwork()) {
    const std::string path = directory + "/" + art.fileName;
    const bool written =
        art.format == FileFormat::kPng ? WritePng(path, art.image) : WriteBmp(path, art.image);
    // Stops at the first failure and leaves the files already written in place.
    if (!written) return false;
  }
  return true;
}

}  // namespace soribe::art
