/*
 * Ties the check boxes for animation and each player's hints to members, player 1 at index 0.
 */
#include "settings/hutari_settei.h"

#include "settings/dialog_exchange.h"

namespace soribe {

void CHutariSettei::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_ANIMATION, m_bAnimation);
  DDX_Check(pDX, IDC_PLAYER1_HINT, m_bPlayerHint[0]);
  DDX_Check(pDX, IDC_PLAYER2_HINT, m_bPlayerHint[1]);
}

}  // namespace soribe
