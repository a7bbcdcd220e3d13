#include "shell/my_app.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>

#include "res/command_ids.h"
#include "res/messages.h"
#include "res/shell_strings.h"
#include "shell/about_dlg.h"

namespace soribe {
namespace {

// The framework's command line: the first argument that is not a switch
// names the document to open.
QString FileArgument(const QStringList& arguments) {
  for (const QString& a : arguments)
    if (!a.startsWith('-')) return a;
  return {};
}

}  // namespace

// Every window of the program shows its texts in the one font, and the
// toolkit's own dialogs (file open and save) speak Japanese.
CMyApp::CMyApp(const QString& settingsFolder) {
  platform_.SetFileFolder(QFile::encodeName(settingsFolder).toStdString());
  QFont font(QString::fromUtf8(shell_text::kFontFamily));
  font.setPixelSize(shell_text::kFontPixelSize);
  QApplication::setFont(font);
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  if (translator_.load(QLocale(), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator_);
}

bool CMyApp::InitInstance(const QStringList& arguments) {
  doc_.OnNewDocument();
  // The view loads the settings now, so their message comes before any
  // window of the program shows.
  view_ = std::make_unique<CMyView>(platform_);
  BoardWidget* board = platform_.Board();
  board->SetPaintHandler([this] { view_->OnPaint(); });
  board->SetClickHandler([this](int flags, int x, int y) {
    view_->OnLButtonDown(flags, CPoint{x, y});
  });
  platform_.SetTimerHandler([this](int id) { view_->OnTimer(id); });
  frame_ = std::make_unique<CMainFrame>(board, [this](int id) { OnCommand(id); });

  const QString file = FileArgument(arguments);
  if (!file.isEmpty() && !OpenDocument(file)) return false;
  frame_->OnUpdateFrameTitle(doc_.GetTitle());
  frame_->show();
  return true;
}

void CMyApp::OnCommand(int id) {
  switch (id) {
    case ID_ONE_PLAYER_START:
      view_->OnOnePlayerStart();
      break;
    case ID_TWO_PLAYER_START:
      view_->OnTwoPlayerStart();
      break;
    case ID_ONE_PLAYER_OPTIONS:
      view_->OnOnePlayerOptions();
      break;
    case ID_TWO_PLAYER_OPTIONS:
      view_->OnTwoPlayerOptions();
      break;
    case ID_APP_ABOUT:
      OnAppAbout();
      break;
    case ID_APP_EXIT:
      frame_->close();
      break;
    case ID_FILE_NEW:
      OnFileNew();
      break;
    case ID_FILE_OPEN:
      OnFileOpen();
      break;
    case ID_FILE_SAVE:
      OnFileSave();
      break;
    default:
      break;  // commands without a handler do nothing
  }
}

void CMyApp::OnAppAbout() {
  CAboutDlg about(frame_.get());
  about.exec();
}

// The game goes on; only the caption and a repaint show the new document.
void CMyApp::OnFileNew() {
  doc_.OnNewDocument();
  DocumentChanged();
}

void CMyApp::OnFileOpen() {
  const QString path =
      QFileDialog::getOpenFileName(frame_.get(), QString::fromUtf8(shell_text::kOpenDialogTitle));
  if (!path.isEmpty() && OpenDocument(path)) DocumentChanged();
}

// A document that has no file yet asks for one first.
void CMyApp::OnFileSave() {
  QString path = doc_.GetPathName();
  if (path.isEmpty())
    path = QFileDialog::getSaveFileName(
        frame_.get(), QString::fromUtf8(shell_text::kSaveDialogTitle), doc_.GetTitle());
  if (path.isEmpty()) return;
  if (!doc_.OnSaveDocument(path)) {
    platform_.MessageBox(kMsgSaveFailed, MB_OK);
    return;
  }
  frame_->OnUpdateFrameTitle(doc_.GetTitle());
}

bool CMyApp::OpenDocument(const QString& path) {
  if (doc_.OnOpenDocument(path)) return true;
  platform_.MessageBox(kMsgOpenFailed, MB_OK);
  return false;
}

void CMyApp::DocumentChanged() {
  frame_->OnUpdateFrameTitle(doc_.GetTitle());
  platform_.Board()->update();
}

}  // namespace soribe
