// The one-player options dialog: the computer's strength, the three game
// options and the three styles with their pictures.
#pragma once

#include "options/style_dialog.h"
#include "res/dialog_templates.h"

namespace soribe {

class OnePlayerOptionsDialog : public StyleDialog {
 public:
  OnePlayerOptionsDialog() : StyleDialog(kOnePlayerOptionsPictures) {}

  // The checked level button, level − 1; −1 when none is.
  int LevelIndex() const { return levelIndex_; }
  void SetLevelIndex(int index) { levelIndex_ = index; }
  // The check boxes, 0 or 1.
  int Hints() const { return hints_; }
  void SetHints(int on) { hints_ = on; }
  void SetAnimation(int on) { animation_ = on; }
  void SetShowProgress(int on) { showProgress_ = on; }

  // The check boxes and styles from the settings record and back; the
  // level is the caller's.
  void FromSettings(const Settings& settings);
  void ToSettings(Settings& settings) const;

  const DialogTemplate& Template() const override { return kOnePlayerOptionsTemplate; }
  void Exchange(const DialogExchange& exchange) override;

 private:
  // Calls visit(setting, box) for each check box, with the setting it shows.
  template <class Dialog, class Visit>
  static void VisitCheckBoxes(Dialog& dialog, Visit&& visit);

  int animation_ = 0;     // kAnimationCheckBoxId
  int hints_ = 0;         // kHintsCheckBoxId
  int showProgress_ = 0;  // kShowProgressCheckBoxId
  int levelIndex_ = -1;   // kLevel1ButtonId–kLevel5ButtonId
};

}  // namespace soribe
