// Plays the user's part in the real options dialogs: each opening of a
// dialog runs the next script on the open Qt dialog, which clicks its
// arrows, boxes and buttons as a user would.
#pragma once

#include <QImage>
#include <deque>
#include <functional>

#include "options/style_picture_layout.h"
#include "platform/dialog_model.h"
#include "shell/qt_dialog.h"

namespace soribe::testing {

using DialogScript = std::function<void(QtDialog&)>;

class DialogDriver {
 public:
  // Queues the script for the next opening; an opening without a script
  // is cancelled.
  void Then(DialogScript script) { scripts_.push_back(std::move(script)); }

  // The dialog handler of the headless platform.
  StandardButton Run(DialogModel& model);

  const std::vector<DialogModel*>& Opened() const { return opened_; }
  bool AllScriptsRun() const { return scripts_.empty(); }

 private:
  std::deque<DialogScript> scripts_;
  std::vector<DialogModel*> opened_;
};

// The user's actions.
void ClickLeftArrow(QtDialog& dlg, int id);
void ClickRightArrow(QtDialog& dlg, int id);
void PressKey(QtDialog& dlg, int id, int key);  // on the stepper `id`
void SetChecked(QtDialog& dlg, int id, bool checked);
bool IsChecked(QtDialog& dlg, int id);
void ClickOk(QtDialog& dlg);
void ClickCancel(QtDialog& dlg);
void PressEscape(QtDialog& dlg);
void PressEnter(QtDialog& dlg);
void CloseBox(QtDialog& dlg);

// The dialog as it shows on the screen.
QImage Grab(QtDialog& dlg);

// Checks the three pictures, every pixel of them, and the panel around them
// in a grab, against the disc and tile sheets.
void ExpectPictures(const QImage& grab, const StylePictureLayout& pictures, int boardStyle,
                    int disc1, int disc2);

}  // namespace soribe::testing
