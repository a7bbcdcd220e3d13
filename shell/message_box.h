// The program's message boxes on Qt: the application title as caption, OK
// or Yes and No, and wide enough that the window's title bar shows the whole
// caption beside its buttons.
#pragma once

#include <QMessageBox>

#include "platform/platform.h"

namespace soribe {

// What a title bar holds besides its caption: the window icon, the buttons
// and the margins between them.
inline constexpr int kTitleBarRoom = 120;

class GameMessageBox : public QMessageBox {
 public:
  GameMessageBox(const QString& text, MessageButtons buttons, QWidget* parent = nullptr);

  // Runs the box application-modally until it is answered: kOk, kYes or
  // kNo.
  soribe::StandardButton Run();
  // The answer of a box that has finished: kOk, kYes or kNo.
  soribe::StandardButton Answer() const;

 protected:
  // A question cannot be dismissed without an answer: Escape and the close
  // box do nothing on it; on an OK box both mean OK.
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void KeepCaptionWhole();

  bool question_;
  QAbstractButton* yes_ = nullptr;
};

}  // namespace soribe
