// The application: builds the document, the board view and the main window
// in the framework's order, handles the application's own commands and
// sends the game's commands to the view.
#pragma once

#include <QStringList>
#include <QTranslator>
#include <memory>

#include "play/my_view.h"
#include "shell/main_frame.h"
#include "shell/my_doc.h"
#include "shell/qt_platform.h"

namespace soribe {

class CMyApp {
 public:
  // "Set.ini" is kept in `settingsFolder`; empty is the current directory.
  explicit CMyApp(const QString& settingsFolder = {});

  // Start-up with the program's arguments (without the program name):
  // false when the program is to end at once.
  bool InitInstance(const QStringList& arguments);

  // One command of the menu or the accelerators.
  void OnCommand(int id);

  CMainFrame* MainFrame() { return frame_.get(); }
  CMyDoc& Document() { return doc_; }
  CMyView* View() { return view_.get(); }
  QtPlatform& Platform() { return platform_; }

 private:
  void OnAppAbout();
  void OnFileNew();
  void OnFileOpen();
  void OnFileSave();
  bool OpenDocument(const QString& path);
  void DocumentChanged();

  // Constructed in this order and destroyed in the reverse one: the frame
  // goes before the view it shows, the view before the platform it draws
  // on.
  QTranslator translator_;
  QtPlatform platform_;
  CMyDoc doc_;
  std::unique_ptr<CMyView> view_;
  std::unique_ptr<CMainFrame> frame_;
};

}  // namespace soribe
