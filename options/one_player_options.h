// The one-player options dialog (IDD_ONE_PLAYER_OPTIONS): the computer's strength,
// the three game options and the three styles with their pictures.
#pragma once

#include "options/dialog_styles.h"
#include "res/dialog_templates.h"

namespace soribe {

class COnePlayerOptionsDlg : public CStyleDialog {
 public:
  COnePlayerOptionsDlg() : CStyleDialog(kOnePlayerOptionsPictures) {}

  int m_bAnimation = 0;     // IDC_ANIMATION
  int m_bHints = 0;         // IDC_HINTS
  int m_bShowProgress = 0;  // IDC_SHOW_PROGRESS
  int m_nLevelIndex = -1;   // the checked one of IDC_LEVEL1–IDC_LEVEL5: level − 1

  // The check boxes and styles from the settings record and back; the
  // level is the caller's.
  void FromSettings(const Settings& settings);
  void ToSettings(Settings& settings) const;

  const DialogTemplate& Template() const override { return kOnePlayerOptionsTemplate; }
  void DoDataExchange(CDataExchange* pDX) override;
};

}  // namespace soribe
