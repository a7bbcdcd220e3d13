// The application: builds the document, the board view and the main window
// in the framework's order, handles the application's own commands and
// sends the game's commands to the view.
#pragma once

#include <QLocale>
#include <QStringList>
#include <functional>
#include <memory>

#include "play/board_view.h"
#include "shell/language.h"
#include "shell/main_frame.h"
#include "shell/my_doc.h"
#include "shell/qt_platform.h"

namespace soribe {

class CMyApp {
 public:
  // "Set.ini" is kept in `settingsFolder`; empty is the current directory.
  // The program speaks `language` where it has a catalogue for it, else
  // Japanese.
  explicit CMyApp(const QString& settingsFolder = {},
                  const QLocale& language = QLocale(QLocale::Japanese, QLocale::Japan));

  // Start-up with the program's arguments (without the program name):
  // false when the program is to end at once.
  bool InitInstance(const QStringList& arguments);

  // One command of the menu or the accelerators.
  void OnCommand(int id);

  CMainFrame* MainFrame() { return m_pFrame.get(); }
  BoardView* View() { return m_pView.get(); }
  QtPlatform& Platform() { return m_platform; }

 private:
  void OnAppAbout();
  void OnFileNew();
  void OnFileOpen();
  void OnFileSave();
  bool OpenDocument(const QString& path);
  void DocumentChanged();

  // Screen readers get the board's own interface, which has to be known
  // before the board widget exists.
  struct AccessibilityFirst {
    AccessibilityFirst();
  };

  // Constructed in this order and destroyed in the reverse one: the frame
  // goes before the view it shows, the view before the platform it draws
  // on.
  AccessibilityFirst m_accessibility;
  AppLanguage m_language;
  QtPlatform m_platform;
  CMyDoc m_doc;
  std::unique_ptr<BoardView> m_pView;
  std::unique_ptr<CMainFrame> m_pFrame;
};

}  // namespace soribe
