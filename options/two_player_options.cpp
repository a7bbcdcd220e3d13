/*
 * Carries the two-player choices between the settings record and the members, and between the
 * members and the controls; a box added to the dialog needs an entry in both the visitor and
 * DoDataExchange.
 */
#include "options/two_player_options.h"

#include "options/dialog_exchange.h"

namespace soribe {

namespace {

// The check boxes, each with the setting it shows.
template <class Dialog>
auto CheckBoxes(Dialog& dlg) {
  // The returned visitor refers to the dialog, so it must not outlive it; here it is used up
  // within one call.
  return [&dlg](auto&& visit) {
    visit(kAnimation, dlg.m_bAnimation);
    visit(kPlayerHint1, dlg.m_bPlayerHint[0]);
    visit(kPlayerHint2, dlg.m_bPlayerHint[1]);
  };
}

}  // namespace

void CTwoPlayerOptionsDlg::FromSettings(const Settings& s) {
  CheckBoxesFrom(s, CheckBoxes(*this));
  StylesFrom(s);
}

void CTwoPlayerOptionsDlg::ToSettings(Settings& s) const {
  CheckBoxesTo(s, CheckBoxes(*this));
  StylesTo(s);
}

void CTwoPlayerOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_ANIMATION, m_bAnimation);
  DDX_Check(pDX, IDC_PLAYER1_HINT, m_bPlayerHint[0]);
  DDX_Check(pDX, IDC_PLAYER2_HINT, m_bPlayerHint[1]);
}

}  // namespace soribe
