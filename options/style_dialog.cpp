#include "options/style_dialog.h"

#include "res/dialog_templates.h"
#include "res/resources.h"
#include "res/sprite_sheets.h"

namespace soribe {
namespace {

constexpr Rgb kBlack = MakeRgb(0, 0, 0);

// Only the sign of the proposed change counts, so an accelerated stepper
// still moves one value per step.
int StepOf(int delta) { return delta > 0 ? 1 : -1; }

int Wrap(int value, int count) {
  if (value < 0) return count - 1;
  if (value > count - 1) return 0;
  return value;
}

}  // namespace

void StyleDialog::StylesFrom(const Settings& settings) {
  for (int i = 0; i < 3; ++i) styles_[i] = settings.styles[i];
}

void StyleDialog::StylesTo(Settings& settings) const {
  for (int i = 0; i < 3; ++i) settings.styles[i] = styles_[i];
}

// The sheets drawn for the scale of the dialog's window.
void StyleDialog::LoadSheets(int scale) {
  sheets_.discs = LoadBitmapResourceAt(kDiscSheetId, scale);
  sheets_.work = LoadBitmapResourceAt(kTileSheetId, scale);
  sheets_.tiles = LoadBitmapResourceAt(kTileSheetId, scale);
  sheets_.loaded = true;
}

void StyleDialog::OnPaint() {
  Surface& window = Window();
  if (!sheets_.loaded || sheets_.discs.Scale() != window.Scale()) LoadSheets(window.Scale());
  window.ScaledFillRect(pictures_.panelLeft, pictures_.panelTop, pictures_.panelRight,
                        pictures_.panelBottom, kBlack);
  DrawDisc(window, 1, styles_[1]);
  DrawDisc(window, 2, styles_[2]);
  DrawTile(window);
}

PixelRect StyleDialog::PicturePanel() const {
  return {pictures_.panelLeft, pictures_.panelTop, pictures_.panelRight - pictures_.panelLeft,
          pictures_.panelBottom - pictures_.panelTop};
}

std::vector<DialogPicture> StyleDialog::Pictures() const {
  const PicturePoint one = pictures_.disc[0];
  const PicturePoint two = pictures_.disc[1];
  const PicturePoint tile = pictures_.tile;
  return {{{one.x, one.y, kDiscWidth, kDiscHeight}, kPlayer1StepperId, styles_[1]},
          {{two.x, two.y, kDiscWidth, kDiscHeight}, kPlayer2StepperId, styles_[2]},
          {{tile.x, tile.y, kTileWidth, kTileHeight}, kBoardStepperId, styles_[0]}};
}

// The disc sheet's discs stand on white; erasing the mask and then the disc
// into a black work area leaves the disc on black.
void StyleDialog::DrawDisc(Surface& window, int player, int type) {
  sheets_.work.ScaledFillRect(0, 0, kDiscWidth, kDiscHeight, kBlack);
  sheets_.work.ScaledBitBlt(0, 0, kDiscWidth, kDiscHeight, sheets_.discs, kDiscMaskX, 0,
                            Rop::kSrcErase);
  sheets_.work.ScaledBitBlt(0, 0, kDiscWidth, kDiscHeight, sheets_.discs, kDiscWidth * type, 0,
                            Rop::kSrcErase);
  const PicturePoint at = pictures_.disc[player - 1];
  window.ScaledBitBlt(at.x, at.y, kDiscWidth, kDiscHeight, sheets_.work, 0, 0, Rop::kSrcCopy);
}

void StyleDialog::DrawTile(Surface& window) {
  window.ScaledBitBlt(pictures_.tile.x, pictures_.tile.y, kTileWidth, kTileHeight, sheets_.tiles,
                      kTileWidth * styles_[0], 0, Rop::kSrcCopy);
}

void StyleDialog::OnStep(const StepRequest& request) {
  switch (request.stepperId) {
    case kPlayer1StepperId:
      StepDiscType(1, request.delta);
      break;
    case kPlayer2StepperId:
      StepDiscType(2, request.delta);
      break;
    case kBoardStepperId:
      StepBoardStyle(request.delta);
      break;
  }
}

// A player's disc type runs round 0–3 and steps over the other player's, so
// the two sides never show the same colour.
void StyleDialog::StepDiscType(int player, int delta) {
  const int step = StepOf(delta);
  int& type = styles_[player];
  const int other = styles_[3 - player];
  do {
    type = Wrap(type + step, kDiscTypes);
  } while (type == other);
  DrawDisc(Window(), player, type);
}

void StyleDialog::StepBoardStyle(int delta) {
  styles_[0] = Wrap(styles_[0] + StepOf(delta), pictures_.boardStyles);
  DrawTile(Window());
}

}  // namespace soribe
