// The main window: fixed size and centred on the screen, menu 128 and the
// accelerators, the board widget as its whole client area, and the caption
// "ソリベ - " followed by the document's title.
#pragma once

#include <QMainWindow>

#include "shell/main_menu.h"

namespace soribe {

class CMainFrame : public QMainWindow {
 public:
  // Takes in the board widget; every menu command and accelerator goes to
  // `onCommand`.
  CMainFrame(QWidget* board, const CommandHandler& onCommand);

  // The caption for the document with this title.
  void OnUpdateFrameTitle(const QString& documentTitle);

 private:
  void CentreOnScreen();
};

}  // namespace soribe
