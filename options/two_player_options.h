// The two-player options dialog (IDD_TWO_PLAYER_OPTIONS): each player's hints,
// animation, and the three styles with their pictures.
#pragma once

#include "options/dialog_styles.h"
#include "res/dialog_templates.h"

namespace soribe {

class CTwoPlayerOptionsDlg : public CStyleDialog {
 public:
  CTwoPlayerOptionsDlg() : CStyleDialog(kTwoPlayerOptionsPictures) {}

  int m_bAnimation = 0;           // IDC_ANIMATION
  int m_bPlayerHint[2] = {0, 0};  // IDC_PLAYER1_HINT, IDC_PLAYER2_HINT

  // The check boxes and styles from the settings record and back.
  void FromSettings(const Settings& settings);
  void ToSettings(Settings& settings) const;

  const DialogTemplate& Template() const override { return kTwoPlayerOptionsTemplate; }
  void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace soribe
