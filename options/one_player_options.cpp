#include "options/one_player_options.h"

#include "options/dialog_exchange.h"

namespace soribe {

void COnePlayerOptionsDlg::FromSettings(const Settings& s) {
  m_bShowProgress = AsFlag(s.m_bShowProgress);
  m_bAnimation = AsFlag(s.m_bAnimation);
  m_bHints = AsFlag(s.m_bHints);
  StylesFrom(s);
}

void COnePlayerOptionsDlg::ToSettings(Settings& s) const {
  s.m_bShowProgress = AsFlag(m_bShowProgress);
  s.m_bAnimation = AsFlag(m_bAnimation);
  s.m_bHints = AsFlag(m_bHints);
  StylesTo(s);
}

void COnePlayerOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_ANIMATION, m_bAnimation);
  DDX_Check(pDX, IDC_HINTS, m_bHints);
  DDX_Check(pDX, IDC_SHOW_PROGRESS, m_bShowProgress);
  DDX_Radio(pDX, IDC_LEVEL1, m_nLevelIndex);
}

}  // namespace soribe
