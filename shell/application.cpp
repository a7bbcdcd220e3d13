#include "shell/application.h"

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
#include "shell/board_announcer.h"
#include "shell/board_cursor.h"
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

Application::AccessibilityFirst::AccessibilityFirst() { InstallBoardAccessibility(); }

// Every window of the program shows its texts in the one font and carries
// the game's icon, also the message boxes before the main window.
Application::Application(const QString& settingsFolder, const QLocale& language)
    : language_(language) {
  platform_.SetFileFolder(QFile::encodeName(settingsFolder).toStdString());
  QFont font(QString::fromUtf8(shell_text::kFontFamily));
  font.setPixelSize(shell_text::kFontPixelSize);
  QApplication::setFont(font);
  QApplication::setWindowIcon(AppIcon(SurfaceScaleFor(qApp->devicePixelRatio())));
}

bool Application::Start(const QStringList& arguments) {
  document_.OnNewDocument();
  // The view loads the settings now, so their message comes before any
  // window of the program shows.
  view_ = std::make_unique<BoardView>(platform_);
  BoardWidget* board = platform_.Board();
  board->SetPaintHandler([this] { view_->Paint(); });
  board->SetClickHandler([this](int, int x, int y) { view_->Click(Point{x, y}); });
  new BoardCursor(*board, *view_);
  platform_.SetTimerHandler([this](int id) { view_->TimerTick(id); });
  window_ = std::make_unique<MainWindow>(board, [this](Command command) { OnCommand(command); });
  new BoardAnnouncer(*window_, *view_);

  const QString file = FileArgument(arguments);
  if (!file.isEmpty() && !OpenDocument(file)) return false;
  window_->ShowDocumentTitle(document_.GetTitle());
  window_->show();
  return true;
}

void Application::OnCommand(Command command) {
  switch (command) {
    case Command::kOnePlayerStart:
      view_->StartOnePlayerGame();
      break;
    case Command::kTwoPlayerStart:
      view_->StartTwoPlayerGame();
      break;
    case Command::kOnePlayerOptions:
      view_->EditOnePlayerOptions();
      break;
    case Command::kTwoPlayerOptions:
      view_->EditTwoPlayerOptions();
      break;
    case Command::kAbout:
      OnAppAbout();
      break;
    case Command::kQuit:
      window_->close();
      break;
    case Command::kNew:
      OnFileNew();
      break;
    case Command::kOpen:
      OnFileOpen();
      break;
    case Command::kSave:
      OnFileSave();
      break;
    default:
      break;  // commands without a handler do nothing
  }
}

void Application::OnAppAbout() {
  AboutDialog about(window_.get());
  about.exec();
}

// The game goes on; only the caption and a repaint show the new document.
void Application::OnFileNew() {
  document_.OnNewDocument();
  DocumentChanged();
}

void Application::OnFileOpen() {
  const QString path =
      QFileDialog::getOpenFileName(window_.get(), TrShell(shell_text::kOpenDialogTitle));
  if (!path.isEmpty() && OpenDocument(path)) DocumentChanged();
}

// A document that has no file yet asks for one first.
void Application::OnFileSave() {
  QString path = document_.GetPathName();
  if (path.isEmpty())
    path = QFileDialog::getSaveFileName(window_.get(), TrShell(shell_text::kSaveDialogTitle),
                                        document_.GetTitle());
  if (path.isEmpty()) return;
  if (!document_.OnSaveDocument(path)) {
    platform_.MessageBox(kMsgSaveFailed, MessageButtons::kOk);
    return;
  }
  window_->ShowDocumentTitle(document_.GetTitle());
}

bool Application::OpenDocument(const QString& path) {
  if (document_.OnOpenDocument(path)) return true;
  platform_.MessageBox(kMsgOpenFailed, MessageButtons::kOk);
  return false;
}

void Application::DocumentChanged() {
  window_->ShowDocumentTitle(document_.GetTitle());
  platform_.Board()->update();
}

}  // namespace soribe
