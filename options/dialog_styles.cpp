/*
 * Steps the two disc types and the board style and keeps their pictures up to date. Values come in
 * from the settings record, up-down notifications change them one at a time, and they go back to a
 * record on request. A paint loads the sheets when needed and draws the whole panel. A step
 * redraws just the picture it changed, from sheets already loaded, so the first paint has to come
 * before the first step.
 */
#include "options/dialog_styles.h"

#include "res/dialog_templates.h"
#include "res/resources.h"
#include "res/sprite_sheets.h"

namespace soribe {
namespace {

constexpr Rgb kBlack = MakeRgb(0, 0, 0);

// Only the sign of the proposed change counts, so an accelerated up-down
// still moves one value per notification.
int StepOf(int iDelta) { return iDelta > 0 ? 1 : -1; }

// Enough for steps of one from a value in range: with count 4, −1 becomes 3 and 4 becomes 0.
int Wrap(int value, int count) {
  if (value < 0) return count - 1;
  if (value > count - 1) return 0;
  return value;
}

}  // namespace

void CStyleDialog::StylesFrom(const Settings& settings) {
  for (int i = 0; i < 3; ++i) m_nStyle[i] = settings.m_nStyle[i];
}

void CStyleDialog::StylesTo(Settings& settings) const {
  for (int i = 0; i < 3; ++i) settings.m_nStyle[i] = m_nStyle[i];
}

// The sheets drawn for the scale of the dialog's window.
void CStyleDialog::LoadSheets(int scale) {
  m_dcDiscSheet = LoadBitmapResourceAt(kDiscSheetId, scale);
  m_dcWork = LoadBitmapResourceAt(kTileSheetId, scale);
  m_dcTileSheet = LoadBitmapResourceAt(kTileSheetId, scale);
  m_bSheetsLoaded = 1;
}

void CStyleDialog::OnPaint() {
  Surface& dc = GetWindowSurface();
  // LoadSheets fills all three surfaces for one scale, so the disc sheet's scale speaks for the
  // others.
  if (!m_bSheetsLoaded || m_dcDiscSheet.Scale() != dc.Scale()) LoadSheets(dc.Scale());
  dc.ScaledFillRect(m_pictures.panelLeft, m_pictures.panelTop, m_pictures.panelRight,
                    m_pictures.panelBottom, kBlack);
  DrawDisc(dc, 1, m_nStyle[1]);
  DrawDisc(dc, 2, m_nStyle[2]);
  DrawTile(dc);
}

PixelRect CStyleDialog::PicturePanel() const {
  return {m_pictures.panelLeft, m_pictures.panelTop, m_pictures.panelRight - m_pictures.panelLeft,
          m_pictures.panelBottom - m_pictures.panelTop};
}

std::vector<DialogPicture> CStyleDialog::Pictures() const {
  const PicturePoint one = m_pictures.disc[0];
  const PicturePoint two = m_pictures.disc[1];
  const PicturePoint tile = m_pictures.tile;
  return {{{one.x, one.y, kDiscWidth, kDiscHeight}, IDC_SPIN_PLAYER1, m_nStyle[1]},
          {{two.x, two.y, kDiscWidth, kDiscHeight}, IDC_SPIN_PLAYER2, m_nStyle[2]},
          {{tile.x, tile.y, kTileWidth, kTileHeight}, IDC_SPIN_BOARD, m_nStyle[0]}};
}

// The disc sheet's discs stand on white; erasing the mask and then the disc
// into a black work area leaves the disc on black.
void CStyleDialog::DrawDisc(Surface& dc, int player, int type) {
  // The work area still holds the last disc, or tile pixels just after loading, and the erase
  // combines with what is there, so it must be black before the mask goes in.
  m_dcWork.ScaledFillRect(0, 0, kDiscWidth, kDiscHeight, kBlack);
  m_dcWork.ScaledBitBlt(0, 0, kDiscWidth, kDiscHeight, m_dcDiscSheet, kDiscMaskX, 0,
                        Rop::kSrcErase);
  m_dcWork.ScaledBitBlt(0, 0, kDiscWidth, kDiscHeight, m_dcDiscSheet, kDiscWidth * type, 0,
                        Rop::kSrcErase);
  const PicturePoint at = m_pictures.disc[player - 1];
  dc.ScaledBitBlt(at.x, at.y, kDiscWidth, kDiscHeight, m_dcWork, 0, 0, Rop::kSrcCopy);
}

void CStyleDialog::DrawTile(Surface& dc) {
  dc.ScaledBitBlt(m_pictures.tile.x, m_pictures.tile.y, kTileWidth, kTileHeight, m_dcTileSheet,
                  kTileWidth * m_nStyle[0], 0, Rop::kSrcCopy);
}

void CStyleDialog::OnDeltaPos(NMUPDOWN* pNMUpDown, int* pResult) {
  switch (pNMUpDown->idFrom) {
    case IDC_SPIN_PLAYER1:
      OnDeltaposSpinPlayer1(pNMUpDown, pResult);
      break;
    case IDC_SPIN_PLAYER2:
      OnDeltaposSpinPlayer2(pNMUpDown, pResult);
      break;
    case IDC_SPIN_BOARD:
      OnDeltaposSpinBoard(pNMUpDown, pResult);
      break;
    default:
      DialogModel::OnDeltaPos(pNMUpDown, pResult);
  }
}

// A player's disc type runs round 0–3 and steps over the other player's, so
// the two sides never show the same colour.
void CStyleDialog::StepDiscType(int player, int iDelta) {
  const int step = StepOf(iDelta);
  int& type = m_nStyle[player];
  const int other = m_nStyle[3 - player];
  // Player 1 at type 0 with the other at 1 steps up to 1, finds it taken and goes on to 2. The
  // body runs before the test, so two equal types from the settings also part at the first step.
  do {
    type = Wrap(type + step, kDiscTypes);
  } while (type == other);
  DrawDisc(GetWindowSurface(), player, type);
}

void CStyleDialog::OnDeltaposSpinPlayer1(NMUPDOWN* pNMUpDown, int* pResult) {
  StepDiscType(1, pNMUpDown->iDelta);
  *pResult = 0;
}

void CStyleDialog::OnDeltaposSpinPlayer2(NMUPDOWN* pNMUpDown, int* pResult) {
  StepDiscType(2, pNMUpDown->iDelta);
  *pResult = 0;
}

void CStyleDialog::OnDeltaposSpinBoard(NMUPDOWN* pNMUpDown, int* pResult) {
  // The range is the dialog's own: with 7 styles, 6 steps up to 0. A 9 from the settings goes to 0
  // in either direction, since both 8 and 10 lie past the end.
  m_nStyle[0] = Wrap(m_nStyle[0] + StepOf(pNMUpDown->iDelta), m_pictures.boardStyles);
  DrawTile(GetWindowSurface());
  *pResult = 0;
}

}  // namespace soribe
