// What the two options dialogs share: the three styles being chosen, shown
// as live pictures (both players' discs and the board square on a black
// panel) drawn from the dialog's own copies of the sprite sheets, and the
// steppers that step them.
#pragma once

#include "options/style_picture_layout.h"
#include "platform/dialog_model.h"
#include "platform/surface.h"
#include "settings/settings.h"

namespace soribe {

class StyleDialog : public DialogModel {
 public:
  // The disc sheet, the tile sheet, and a second tile sheet whose top-left
  // disc-sized corner is the work area for composing a disc, drawn for the
  // scale of the dialog's window. Loaded at the first paint; they serve
  // every later opening of the same dialog object on a screen of the same
  // density.
  struct Sheets {
    Surface discs;
    Surface tiles;
    Surface work;
    bool loaded = false;
  };

  // 0 the board style, 1 and 2 the players' disc types; only the steppers
  // change them, never the exchange with the controls.
  int Style(int which) const { return styles_[which]; }
  void SetStyle(int which, int style) { styles_[which] = style; }
  const Sheets& PictureSheets() const { return sheets_; }

  void OnPaint() override;
  // The black panel under the three pictures.
  PixelRect PicturePanel() const override;
  // Both players' discs, then the board square.
  std::vector<DialogPicture> Pictures() const override;
  // Each stepper steps its style.
  void OnStep(const StepRequest& request) override;

 protected:
  explicit StyleDialog(const StylePictureLayout& pictures) : pictures_(pictures) {}

  // The three styles from the settings record and back.
  void StylesFrom(const Settings& settings);
  void StylesTo(Settings& settings) const;

 private:
  void LoadSheets(int scale);
  // Player `player`'s disc of type `type`, on black, at its picture place.
  void DrawDisc(Surface& window, int player, int type);
  void DrawTile(Surface& window);
  void StepDiscType(int player, int delta);
  void StepBoardStyle(int delta);

  int styles_[3] = {0, 0, 1};
  Sheets sheets_;
  const StylePictureLayout& pictures_;
};

}  // namespace soribe
