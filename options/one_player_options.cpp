/*
 * Carries the one-player choices between the settings record and the members, and between the
 * members and the controls, with one check box list serving both directions of the settings copy.
 */
#include "options/one_player_options.h"

#include "options/dialog_exchange.h"

namespace soribe {

namespace {

// The check boxes, each with the setting it shows.
template <class Dialog>
auto CheckBoxes(Dialog& dlg) {
  // The dialog is captured by reference; a const one makes Dialog const, so ToSettings can only
  // read the boxes.
  return [&dlg](auto&& visit) {
    visit(kShowProgress, dlg.m_bShowProgress);
    visit(kAnimation, dlg.m_bAnimation);
    visit(kHints, dlg.m_bHints);
  };
}

}  // namespace

void COnePlayerOptionsDlg::FromSettings(const Settings& s) {
  CheckBoxesFrom(s, CheckBoxes(*this));
  StylesFrom(s);
}

void COnePlayerOptionsDlg::ToSettings(Settings& s) const {
  CheckBoxesTo(s, CheckBoxes(*this));
  StylesTo(s);
}

void COnePlayerOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_ANIMATION, m_bAnimation);
  DDX_Check(pDX, IDC_HINTS, m_bHints);
  DDX_Check(pDX, IDC_SHOW_PROGRESS, m_bShowProgress);
  DDX_Radio(pDX, IDC_LEVEL1, m_nLevelIndex);
}

}  // namespace soribe
