// The two-player options dialog: each player's hints, animation, and the
// three styles with their pictures.
#pragma once

#include "options/style_dialog.h"
#include "res/dialog_templates.h"

namespace soribe {

class TwoPlayerOptionsDialog : public StyleDialog {
 public:
  TwoPlayerOptionsDialog() : StyleDialog(kTwoPlayerOptionsPictures) {}

  // The check boxes, 0 or 1; `player` 1 or 2.
  void SetAnimation(int on) { animation_ = on; }
  void SetPlayerHint(int player, int on) { playerHints_[player - 1] = on; }

  // The check boxes and styles from the settings record and back.
  void FromSettings(const Settings& settings);
  void ToSettings(Settings& settings) const;

  const DialogTemplate& Template() const override { return kTwoPlayerOptionsTemplate; }
  void Exchange(const DialogExchange& exchange) override;

 private:
  // Calls visit(setting, box) for each check box, with the setting it shows.
  template <class Dialog, class Visit>
  static void VisitCheckBoxes(Dialog& dialog, Visit&& visit);

  int animation_ = 0;            // kAnimationCheckBoxId
  int playerHints_[2] = {0, 0};  // kPlayer1HintCheckBoxId, kPlayer2HintCheckBoxId
};

}  // namespace soribe
