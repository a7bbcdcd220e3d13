#include "options/two_player_options.h"

#include "options/dialog_exchange.h"

namespace soribe {

void CTwoPlayerOptionsDlg::FromSettings(const Settings& s) {
  m_bAnimation = AsFlag(s.m_bAnimation);
  m_bPlayerHint[0] = AsFlag(s.m_bPlayerHint[0]);
  m_bPlayerHint[1] = AsFlag(s.m_bPlayerHint[1]);
  StylesFrom(s);
}

void CTwoPlayerOptionsDlg::ToSettings(Settings& s) const {
  s.m_bAnimation = AsFlag(m_bAnimation);
  s.m_bPlayerHint[0] = AsFlag(m_bPlayerHint[0]);
  s.m_bPlayerHint[1] = AsFlag(m_bPlayerHint[1]);
  StylesTo(s);
}

void CTwoPlayerOptionsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_ANIMATION, m_bAnimation);
  DDX_Check(pDX, IDC_PLAYER1_HINT, m_bPlayerHint[0]);
  DDX_Check(pDX, IDC_PLAYER2_HINT, m_bPlayerHint[1]);
}

}  // namespace soribe
