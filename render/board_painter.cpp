#include "render/board_painter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "render/flip_animation.h"
#include "render/styles.h"
#include "res/sprite_sheets.h"

namespace soribe {

using namespace layout;

BoardPainter::BoardPainter(Platform& platform, const Position& position, const GamePhase& phase,
                           const Settings& settings)
    : platform_(platform),
      position_(position),
      phase_(phase),
      settings_(settings),
      loadSheet_(LoadBitmapResourceAt) {}

BoardPainter::BoardPainter(Platform& platform, const Position& position, const GamePhase& phase,
                           const Settings& settings, SheetLoader load)
    : platform_(platform),
      position_(position),
      phase_(phase),
      settings_(settings),
      loadSheet_([load = std::move(load)](int id, int) { return load(id); }) {}

void BoardPainter::PrepareSprites() {
  const int scale = platform_.Window().Scale();
  soribe::PrepareSprites(sprites_, BoardStyleOf(settings_), DiscTypeOf(settings_, 1),
                         DiscTypeOf(settings_, 2), [&](int id) { return loadSheet_(id, scale); });
}

// The platform erases and validates; all drawing is DrawBoard's.
void BoardPainter::OnPaint() { DrawBoard(); }

void BoardPainter::DrawBoard() {
  const bool playing = phase_ == GamePhase::kPlaying;
  if (playing) {
    for (const Rect& r : kBlackFrame) Fill(r, kBlack);
    Fill(kProgressStrip, settings_.showProgress ? kStripColor : kBlack);
  } else {
    Fill({0, 0, kClientWidth, kClientHeight}, kBlack);
  }
  if (!sprites_.ready || sprites_.tiles.Scale() != platform_.Window().Scale()) PrepareSprites();
  if (!playing) return;

  const int style = BoardStyleOf(settings_);
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y) {
      const int owner = position_.At(x, y);
      CopyTile(owner == 0 ? style : kPlayer1Tile - 1 + owner, CellLeft(x), CellTop(y));
    }
  DrawTurnIndicator();
  DrawScores();
}

void BoardPainter::DrawTurnIndicator() {
  CopyTile(kPlayer1Tile - 1 + position_.SideToMove(), kTurnLeft, kTurnTop);
}

void BoardPainter::DrawScores() {
  const int k = PanelSlotStep(kPlayers);
  for (int i = 0; i < kPlayers; ++i) {
    CopyTile(kPlayer1Tile + i, kPanelTileLeft, kPanelTileTop + k * i);
    char text[16];
    std::snprintf(text, sizeof text, "%d", position_.Count(i + 1));
    // Cleared first, so that a shorter number leaves no trace of a longer one.
    Fill({kCountBox.l, kCountBox.t + k * i, kCountBox.r, kCountBox.b + k * i}, kBlack);
    platform_.DrawText(platform_.Window(), kCountBox.l, kCountBox.t + k * i, text, kCountFont,
                       kCountText, kCountBackground);
  }
}

// The one-pixel pen outlines the rectangle and the brush fills the inside.
void BoardPainter::DrawRect(const Rect& r, Rgb fill, Rgb pen) {
  Surface& window = platform_.Window();
  window.ScaledFillRect(r.l, r.t, r.r, r.b, pen);
  if (fill != pen) window.ScaledFillRect(r.l + 1, r.t + 1, r.r - 1, r.b - 1, fill);
}

void BoardPainter::Fill(const Rect& r, Rgb colour) { DrawRect(r, colour, colour); }

void BoardPainter::Frame(const Rect& r, int width, Rgb colour) {
  Fill({r.l, r.t, r.r, r.t + width}, colour);
  Fill({r.l, r.b - width, r.r, r.b}, colour);
  Fill({r.l, r.t + width, r.l + width, r.b - width}, colour);
  Fill({r.r - width, r.t + width, r.r, r.b - width}, colour);
}

void BoardPainter::CopyTile(int tile, int x, int y) {
  platform_.Window().ScaledBitBlt(x, y, kTileWidth, kTileHeight, sprites_.tiles, kTileWidth * tile,
                                  0, Rop::kSrcCopy);
}

void BoardPainter::CopyDisc(int discType, int x, int y) {
  platform_.Window().ScaledBitBlt(x, y, kDiscWidth, kDiscHeight, sprites_.discs,
                                  kDiscWidth * discType, 0, Rop::kSrcCopy);
}

void BoardPainter::DrawMoveStart(const MoveResult& move) {
  CopyDisc(DiscTypeOf(settings_, move.player), DiscLeft(move.placed.x), DiscTop(move.placed.y));
  if (settings_.animation) return;
  for (const Flip& f : move.flips)
    CopyDisc(DiscTypeOf(settings_, move.player), DiscLeft(f.cell.x), DiscTop(f.cell.y));
}

void BoardPainter::DrawFlipPass(const MoveResult& move, const Flip& flip, int pass) {
  if (pass < 0 || pass > kFinalDiscCounter) return;
  const int to = DiscTypeOf(settings_, move.player);
  const int x = DiscLeft(flip.cell.x);
  const int y = DiscTop(flip.cell.y);
  if (pass == kFinalDiscCounter)
    CopyDisc(to, x, y);
  else
    DrawFlipFrame(DiscTypeOf(settings_, flip.formerOwner), to, pass, x, y);
}

// The turn has been passed on already, maybe back to the mover when the
// other player lost every disc; the indicator shows the mover's opponent
// all the same, and the next repaint puts it right.
void BoardPainter::DrawMoveEnd(const MoveResult& move) {
  CopyTile(move.player == kPlayer2 ? kPlayer1Tile : kPlayer2Tile, kTurnLeft, kTurnTop);
}

void BoardPainter::DrawFlipFrame(int fromType, int toType, int f, int x, int y) {
  const FlipFrames frames = FlipFramesFor(fromType, toType);
  if (frames.None()) return;
  platform_.Window().ScaledBitBlt(x, y, kDiscWidth, kDiscHeight, sprites_.flip,
                                  kDiscWidth * frames.Column(f), kDiscHeight * frames.row,
                                  Rop::kSrcCopy);
}

void BoardPainter::DrawHints(const std::vector<Cell>& cells) {
  const int marker = DiscTypeOf(settings_, position_.SideToMove());
  for (const Cell& c : cells)
    platform_.Window().ScaledBitBlt(HintLeft(c.x), HintTop(c.y), kHintCopyWidth, kHintCopyHeight,
                                    sprites_.hint, kHintWidth * marker, 0, Rop::kSrcCopy);
}

void BoardPainter::EraseHints(const std::vector<Cell>& cells) {
  const int style = BoardStyleOf(settings_);
  for (const Cell& c : cells)
    platform_.Window().ScaledBitBlt(CellLeft(c.x), CellTop(c.y), kCellWidth, kCellHeight,
                                    sprites_.tiles, kCellWidth * style, 0, Rop::kSrcCopy);
}

void BoardPainter::DrawLastMoveMarker(Cell cell) { DrawRect(LastMoveMarker(cell), kWhite, kBlack); }

void BoardPainter::EraseLastMoveMarker(Cell cell, int owner) {
  CopyDisc(DiscTypeOf(settings_, owner), DiscLeft(cell.x), DiscTop(cell.y));
}

void BoardPainter::DrawSuggestion(Cell cell) {
  const Rect outer = SuggestionFrame(cell);
  const Rect band = {outer.l + 1, outer.t + 1, outer.r - 1, outer.b - 1};
  Frame(outer, 1, kBlack);
  Frame(band, kSuggestionBand, kSuggestionColor);
  Frame({band.l + kSuggestionBand, band.t + kSuggestionBand, band.r - kSuggestionBand,
         band.b - kSuggestionBand},
        1, kBlack);
}

void BoardPainter::DrawProgressStrip(bool full) {
  Fill(kProgressBar, full ? kBarColor : kStripColor);
}

void BoardPainter::ShowProgressSetting() {
  Fill(kProgressBar, settings_.showProgress ? kStripColor : kBlack);
}

// Step `done` of `total` fills the bar's next piece, so that the bar grows
// from its left end to its right in `total` steps. Steps beyond the count
// (the search can visit more nodes than were counted) would lie past the
// bar's right end; they draw nothing and the bar stays full. The pieces are
// measured in the window's device pixels, so a high-density screen shows
// the finer steps it can.
void BoardPainter::DrawProgressStep(int done, int total) {
  if (total <= 0) return;
  Surface& window = platform_.Window();
  const Rect bar = Scaled(kProgressBar, window.Scale());
  const int width = bar.r - bar.l;
  const int remaining = total - done;
  const int l = bar.r - width * remaining / total;
  const int r = bar.r - width * (remaining - 1) / total;
  window.FillRect(std::clamp(l, bar.l, bar.r), bar.t, std::clamp(r, bar.l, bar.r), bar.b,
                  kBarColor);
}

}  // namespace soribe
