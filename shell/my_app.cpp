#include "shell/my_app.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFont>

#include "res/command_ids.h"
#include "res/messages.h"
#include "res/shell_strings.h"
#include "shell/about_dialog.h"
#include "shell/app_icon.h"
#include "shell/board_accessible.h"
#include "shell/board_cursor.h"
#include "shell/input_drain.h"
#include "shell/language.h"
#include "shell/qt_image.h"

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

CMyApp::AccessibilityFirst::AccessibilityFirst() { InstallBoardAccessibility(); }

// Every window of the program shows its texts in the one font and carries
// the game's icon, also the message boxes before the main window.
CMyApp::CMyApp(const QString& settingsFolder, const QLocale& language) : m_language(language) {
  m_platform.SetFileFolder(QFile::encodeName(settingsFolder).toStdString());
  QFont font(QString::fromUtf8(shell_text::kFontFamily));
  font.setPixelSize(shell_text::kFontPixelSize);
  QApplication::setFont(font);
  QApplication::setWindowIcon(AppIcon(SurfaceScaleFor(qApp->devicePixelRatio())));
}

bool CMyApp::InitInstance(const QStringList& arguments) {
  m_doc.OnNewDocument();
  // The view loads the settings now, so their message comes before any
  // window of the program shows.
  m_pView = std::make_unique<CMyView>(m_platform);
  BoardWidget* board = m_platform.Board();
  board->SetPaintHandler([this] { m_pView->OnPaint(); });
  board->SetClickHandler([this](int flags, int x, int y) {
    RunGameHandler([&] { m_pView->OnLButtonDown(flags, CPoint{x, y}); });
  });
  new BoardCursor(*board, *m_pView);
  m_platform.SetTimerHandler([this](int id) { m_pView->OnTimer(id); });
  m_pFrame = std::make_unique<CMainFrame>(board, [this](int id) { OnCommand(id); });

  const QString file = FileArgument(arguments);
  if (!file.isEmpty() && !OpenDocument(file)) return false;
  m_pFrame->OnUpdateFrameTitle(m_doc.GetTitle());
  m_pFrame->show();
  return true;
}

// The player's input from the computer's reply on is dropped: a click
// queued meanwhile would play a move on a board the player had not seen.
void CMyApp::RunGameHandler(const std::function<void()>& handler) {
  const int replies = m_platform.WaitCursorsShown();
  handler();
  if (m_platform.WaitCursorsShown() != replies) DropWaitingInput();
}

void CMyApp::OnCommand(int id) {
  switch (id) {
    case ID_ONE_PLAYER_START:
      RunGameHandler([this] { m_pView->OnOnePlayerStart(); });
      break;
    case ID_TWO_PLAYER_START:
      RunGameHandler([this] { m_pView->OnTwoPlayerStart(); });
      break;
    case ID_ONE_PLAYER_OPTIONS:
      RunGameHandler([this] { m_pView->OnOnePlayerOptions(); });
      break;
    case ID_TWO_PLAYER_OPTIONS:
      m_pView->OnTwoPlayerOptions();
      break;
    case ID_APP_ABOUT:
      OnAppAbout();
      break;
    case ID_APP_EXIT:
      m_pFrame->close();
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
  AboutDialog about(m_pFrame.get());
  about.exec();
}

// The game goes on; only the caption and a repaint show the new document.
void CMyApp::OnFileNew() {
  m_doc.OnNewDocument();
  DocumentChanged();
}

void CMyApp::OnFileOpen() {
  const QString path =
      QFileDialog::getOpenFileName(m_pFrame.get(), TrShell(shell_text::kOpenDialogTitle));
  if (!path.isEmpty() && OpenDocument(path)) DocumentChanged();
}

// A document that has no file yet asks for one first.
void CMyApp::OnFileSave() {
  QString path = m_doc.GetPathName();
  if (path.isEmpty())
    path = QFileDialog::getSaveFileName(m_pFrame.get(), TrShell(shell_text::kSaveDialogTitle),
                                        m_doc.GetTitle());
  if (path.isEmpty()) return;
  if (!m_doc.OnSaveDocument(path)) {
    m_platform.MessageBox(kMsgSaveFailed, MessageButtons::kOk);
    return;
  }
  m_pFrame->OnUpdateFrameTitle(m_doc.GetTitle());
}

bool CMyApp::OpenDocument(const QString& path) {
  if (m_doc.OnOpenDocument(path)) return true;
  m_platform.MessageBox(kMsgOpenFailed, MessageButtons::kOk);
  return false;
}

void CMyApp::DocumentChanged() {
  m_pFrame->OnUpdateFrameTitle(m_doc.GetTitle());
  m_platform.Board()->update();
}

}  // namespace soribe
