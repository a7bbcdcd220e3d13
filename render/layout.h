// The board view's screen layout and colours, in client-area pixels with
// the origin at the top-left corner. A rectangle (l, t)–(r, b) covers
// columns l to r − 1 and rows t to b − 1.
#pragma once

#include <optional>

#include "game/cell.h"
#include "platform/platform.h"
#include "platform/surface.h"
#include "res/sprite_sheets.h"

namespace soribe::layout {

struct Rect {
  int l;
  int t;
  int r;
  int b;
};

using soribe::kClientHeight;
using soribe::kClientWidth;

// The rectangle in the device pixels of a surface of the given scale.
constexpr Rect Scaled(const Rect& r, int scale) {
  return {r.l * scale, r.t * scale, r.r * scale, r.b * scale};
}

// Board cell (x, y) and what stands inside it.
inline constexpr int kBoardLeft = 30;
inline constexpr int kBoardTop = 70;
// A cell is one tile; discs and markers stand in it where the sprite
// preparation put them on their board square.
inline constexpr int kCellWidth = kTileWidth;      // 59
inline constexpr int kCellHeight = kTileHeight;    // 49
inline constexpr int kDiscInCellX = kDiscInTileX;  // 5
inline constexpr int kDiscInCellY = kDiscInTileY;  // 5
inline constexpr int kHintInCellX = kHintInTileX;  // 14
inline constexpr int kHintInCellY = kHintInTileY;  // 12
// A hint marker goes to the window as 31 × 26; the hint surface has fewer rows.
inline constexpr int kHintCopyWidth = 31;
inline constexpr int kHintCopyHeight = 26;

constexpr int CellLeft(int x) { return kBoardLeft + kCellWidth * x; }
constexpr int CellTop(int y) { return kBoardTop + kCellHeight * y; }
constexpr int DiscLeft(int x) { return CellLeft(x) + kDiscInCellX; }
constexpr int DiscTop(int y) { return CellTop(y) + kDiscInCellY; }
constexpr int HintLeft(int x) { return CellLeft(x) + kHintInCellX; }
constexpr int HintTop(int y) { return CellTop(y) + kHintInCellY; }

inline constexpr Rect kBoard = {kBoardLeft, kBoardTop, CellLeft(8), CellTop(8)};

// The last move's marker: a small square amid the disc, white in a black
// outline so that it shows on every disc colour.
inline constexpr int kLastMoveMarkerSize = 8;
constexpr Rect LastMoveMarker(Cell c) {
  const int l = DiscLeft(c.x) + (kDiscWidth - kLastMoveMarkerSize) / 2;
  const int t = DiscTop(c.y) + (kDiscHeight - kLastMoveMarkerSize) / 2;
  return {l, t, l + kLastMoveMarkerSize, t + kLastMoveMarkerSize};
}
// A suggested move's frame along the inside of its empty cell: a cyan
// band between two black lines, seen on every board style and unlike
// the yellow frame of the keyboard cursor.
inline constexpr int kSuggestionInset = 2;
inline constexpr int kSuggestionBand = 2;
constexpr Rect SuggestionFrame(Cell c) {
  return {CellLeft(c.x) + kSuggestionInset, CellTop(c.y) + kSuggestionInset,
          CellLeft(c.x + 1) - kSuggestionInset, CellTop(c.y + 1) - kSuggestionInset};
}

// The board cell under a client-area point, none outside the board.
constexpr std::optional<Cell> CellAt(Point point) {
  if (point.x < kBoard.l || point.x >= kBoard.r || point.y < kBoard.t || point.y >= kBoard.b)
    return std::nullopt;
  return Cell{(point.x - kBoard.l) / kCellWidth, (point.y - kBoard.t) / kCellHeight};
}

// The tile of the player to move, above the board.
inline constexpr int kTurnLeft = 234;
inline constexpr int kTurnTop = 8;

// The progress strip's background reaches one row further down than the
// bar and its clears.
inline constexpr Rect kProgressStrip = {205, 57, 320, 70};
inline constexpr Rect kProgressBar = {205, 57, 320, 69};

// Side panel: one slot per player, k = kPanelHeight / kPlayers apart.
inline constexpr int kPlayers = 2;
inline constexpr int kPanelHeight = 430;
inline constexpr int kPanelTileLeft = 526;
inline constexpr int kPanelTileTop = 76;
inline constexpr Rect kCountBox = {558, 130, 590, 150};  // slot 0; text at its top-left
// Bold digits as tall as the box lets them be: two fit in its width.
inline constexpr TextFont kCountFont = {kCountBox.b - kCountBox.t, true};

constexpr int PanelSlotStep(int players) { return kPanelHeight / players; }

// Painted black during a game, in this order. With the board, the turn
// indicator, the progress strip and the side-panel tiles they cover the
// whole client area.
inline constexpr Rect kBlackFrame[12] = {
    {0, 0, 30, 477},       // left margin
    {30, 462, 502, 477},   // below the board
    {30, 0, 205, 70},      // above the board, left of the progress strip
    {320, 0, 502, 70},     // above the board, right of the progress strip
    {234, 0, 293, 8},      // above the turn indicator
    {205, 0, 234, 57},     // left of the turn indicator
    {293, 0, 320, 57},     // right of the turn indicator
    {502, 0, 610, 76},     // top of the side panel
    {502, 0, 526, 477},    // left strip of the side panel
    {585, 76, 610, 477},   // right strip of the side panel
    {526, 125, 585, 291},  // between the two side-panel tiles
    {526, 340, 585, 477},  // below the second side-panel tile
};

inline constexpr Rgb kBlack = MakeRgb(0, 0, 0);
inline constexpr Rgb kWhite = MakeRgb(255, 255, 255);
inline constexpr Rgb kStripColor = MakeRgb(0, 29, 57);
inline constexpr Rgb kBarColor = MakeRgb(0, 0, 255);
inline constexpr Rgb kSuggestionColor = MakeRgb(0, 255, 255);
inline constexpr Rgb kCountText = kWhite;
inline constexpr Rgb kCountBackground = kBlack;

}  // namespace soribe::layout
