/*
 * Ties three check boxes to their members, and the level buttons, named by the first, to one
 * index.
 */
#include "settings/settei.h"

#include "settings/dialog_exchange.h"

namespace soribe {

void CSettei::DoDataExchange(CDataExchange* pDX) {
  DDX_Check(pDX, IDC_ANIMATION, m_bAnimation);
  DDX_Check(pDX, IDC_HINTS, m_bHints);
  DDX_Check(pDX, IDC_SHOW_PROGRESS, m_bShowProgress);
  DDX_Radio(pDX, IDC_LEVEL1, m_nLevelIndex);
}

}  // namespace soribe
