// What the two options dialogs share: the three styles being chosen, shown
// as live pictures (both players' discs and the board square on a black
// panel) drawn from the dialog's own copies of the sprite sheets, and the
// up-down handlers that step them.
#pragma once

#include <cstdint>

#include "options/dialog_constants.h"
#include "platform/dialog_model.h"
#include "platform/surface.h"
#include "settings/settings.h"

namespace soribe {

class CStyleDialog : public DialogModel {
 public:
  // [0] board style, [1] and [2] the players' disc types; only the up-down
  // handlers change them, never the data exchange.
  int m_nStyle[3] = {0, 0, 1};
  // The disc sheet, the tile sheet, and a second tile sheet whose top-left
  // disc-sized corner is the work area for composing a disc, drawn for the
  // scale of the dialog's window. Loaded at the first paint; they serve
  // every later opening of the same dialog object on a screen of the same
  // density.
  Surface m_dcDiscSheet;
  Surface m_dcTileSheet;
  Surface m_dcWork;
  std::uint8_t m_bSheetsLoaded = 0;

  void OnPaint() override;
  // The black panel under the three pictures.
  PixelRect PicturePanel() const override;
  // Both players' discs, then the board square.
  std::vector<DialogPicture> Pictures() const override;
  // The message map: each up-down control to its handler.
  void OnDeltaPos(NMUPDOWN* pNMUpDown, int* pResult) override;

  void OnDeltaposSpinPlayer1(NMUPDOWN* pNMUpDown, int* pResult);
  void OnDeltaposSpinPlayer2(NMUPDOWN* pNMUpDown, int* pResult);
  void OnDeltaposSpinBoard(NMUPDOWN* pNMUpDown, int* pResult);

 protected:
  explicit CStyleDialog(const StylePictureLayout& pictures) : m_pictures(pictures) {}

  // The three styles from the settings record and back.
  void StylesFrom(const Settings& settings);
  void StylesTo(Settings& settings) const;

 private:
  void LoadSheets(int scale);
  // Player `player`'s disc of type `type`, on black, at its picture place.
  void DrawDisc(Surface& dc, int player, int type);
  void DrawTile(Surface& dc);
  void StepDiscType(int player, int iDelta);

  const StylePictureLayout& m_pictures;
};

}  // namespace soribe
