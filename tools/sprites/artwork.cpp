#include "tools/sprites/artwork.h"

#include "res/sprite_sheets.h"
#include "tools/sprites/bmp_writer.h"
#include "tools/sprites/disc_art.h"
#include "tools/sprites/icon_art.h"
#include "tools/sprites/marker_art.h"
#include "tools/sprites/tile_art.h"

namespace soribe::art {

Image MakeFlipSheet() {
  Image sheet(kFlipSheetWidth, kFlipSheetHeight);
  for (int row = 0; row < kFlipRows; ++row) {
    const FlipRow colours = kFlipRowColours[row];
    for (int column = 0; column < kFlipFrames; ++column)
      PaintFlipFrame(sheet, column * kDiscWidth, row * kDiscHeight, colours.first, colours.second,
                     column);
  }
  return sheet;
}

Image MakeHintSheet() {
  Image sheet(kHintSheetWidth, kHintSheetHeight);
  for (int type = 0; type < kDiscTypes; ++type) PaintMarker(sheet, type * kHintWidth, 0, type);
  PaintMarkerMask(sheet, kHintMaskX, 0);
  return sheet;
}

Image MakeDiscSheet() {
  Image sheet(kDiscSheetWidth, kDiscSheetHeight);
  for (int type = 0; type < kDiscTypes; ++type) PaintDisc(sheet, type * kDiscWidth, 0, type);
  PaintDiscMask(sheet, kDiscMaskX, 0);
  return sheet;
}

Image MakeTileSheet() {
  Image sheet(kTileSheetWidth, kTileSheetHeight);
  for (int style = 0; style < kBoardStyles; ++style)
    PaintBoardSquare(sheet, style * kTileWidth, style);
  PaintPlaceholderTile(sheet, kPlayer1Tile * kTileWidth);
  PaintPlaceholderTile(sheet, kPlayer2Tile * kTileWidth);
  return sheet;
}

std::vector<Artwork> AllArtwork() {
  std::vector<Artwork> all;
  all.push_back({"flip.bmp", MakeFlipSheet()});
  all.push_back({"hint.bmp", MakeHintSheet()});
  all.push_back({"discs.bmp", MakeDiscSheet()});
  all.push_back({"tiles.bmp", MakeTileSheet()});
  all.push_back({"icon32.bmp", MakeIcon(32)});
  all.push_back({"icon16.bmp", MakeIcon(16)});
  return all;
}

bool WriteArtwork(const std::string& directory) {
  for (const Artwork& art : AllArtwork())
    if (!WriteBmp(directory + "/" + art.fileName, art.image)) return false;
  return true;
}

}  // namespace soribe::art
