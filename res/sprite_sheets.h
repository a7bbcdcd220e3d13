// The four sprite sheets the board is drawn from: their resource ids, sizes,
// cell grids and cell orders. The drawing code addresses cells by these
// numbers, so the artwork generator and the renderer share this one header.
#pragma once

namespace soribe {

// Disc types, the values of the disc-colour settings.
enum DiscType : int {
  kDiscBlue = 0,
  kDiscRed = 1,
  kDiscYellow = 2,
  kDiscGreen = 3,
};
inline constexpr int kDiscTypes = 4;
inline constexpr int kBoardStyles = 10;

// Bitmap resource ids.
inline constexpr int kFlipSheetId = 131;
inline constexpr int kHintSheetId = 132;
inline constexpr int kDiscSheetId = 133;
inline constexpr int kTileSheetId = 134;

// One disc-shaped cell (a disc or a flip frame) and where it stands within a
// board square.
inline constexpr int kDiscWidth = 50;
inline constexpr int kDiscHeight = 41;
inline constexpr int kDiscInTileX = 5;
inline constexpr int kDiscInTileY = 5;

// Flip sheet: 11 frames per row, one row per unordered pair of disc types.
inline constexpr int kFlipFrames = 11;
inline constexpr int kFlipRows = 6;
inline constexpr int kFlipSheetWidth = kFlipFrames * kDiscWidth;  // 550
inline constexpr int kFlipSheetHeight = kFlipRows * kDiscHeight;  // 246

struct FlipRow {
  int first;   // the colour of column 0
  int second;  // the colour of column 10, sweeping in from the right
};
inline constexpr FlipRow kFlipRowColours[kFlipRows] = {
    {kDiscBlue, kDiscRed},      // row 0
    {kDiscGreen, kDiscBlue},    // row 1
    {kDiscGreen, kDiscRed},     // row 2
    {kDiscYellow, kDiscBlue},   // row 3
    {kDiscYellow, kDiscRed},    // row 4
    {kDiscYellow, kDiscGreen},  // row 5
};

// Hint sheet: markers 0-3 by disc type, then the marker mask (black inside
// the shape, white outside).
inline constexpr int kHintWidth = 32;
inline constexpr int kHintHeight = 24;
inline constexpr int kHintMaskCell = 4;
inline constexpr int kHintMaskX = kHintMaskCell * kHintWidth;  // 128
inline constexpr int kHintSheetWidth = 5 * kHintWidth;         // 160
inline constexpr int kHintSheetHeight = kHintHeight;           // 24
// Where a marker stands within a board square.
inline constexpr int kHintInTileX = 14;
inline constexpr int kHintInTileY = 12;

// Disc sheet: discs 0-3 by disc type, then the disc mask (black inside the
// shape, white outside).
inline constexpr int kDiscMaskCell = 4;
inline constexpr int kDiscMaskX = kDiscMaskCell * kDiscWidth;  // 200
inline constexpr int kDiscSheetWidth = 5 * kDiscWidth;         // 250
inline constexpr int kDiscSheetHeight = kDiscHeight;           // 41

// Tile sheet: board-square styles 0-9, then the two composite player tiles
// (placeholders in the sheet, rebuilt at run time).
inline constexpr int kTileWidth = 59;
inline constexpr int kTileHeight = 49;
inline constexpr int kTiles = 12;
inline constexpr int kPlayer1Tile = 10;
inline constexpr int kPlayer2Tile = 11;
inline constexpr int kTileSheetWidth = kTiles * kTileWidth;  // 708
inline constexpr int kTileSheetHeight = kTileHeight;         // 49

}  // namespace soribe
