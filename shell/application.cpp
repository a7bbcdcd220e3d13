#include "shell/application.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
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

// A file as the platform names it: the full path, which the settings
// folder does not change.
std::string FileName(const QString& path) {
  return QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString();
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

Application::~Application() {
  if (game_) game_->RemoveListener(this);
}

bool Application::Start(const QStringList& arguments) {
  document_.MakeUntitled();
  // The game loads the settings now, so their message comes before any
  // window of the program shows.
  game_ = std::make_unique<Game>(platform_);
  BoardWidget* board = platform_.Board();
  board->SetPaintHandler([this] { game_->Paint(); });
  board->SetClickHandler([this](int x, int y) { game_->Click(Point{x, y}); });
  // The cursor before the accessible board: the focus is the cursor's cell.
  new BoardCursor(*board, *game_);
  boardAccessibility_ = std::make_unique<BoardAccessibility>(*board, *game_);
  window_ =
      std::make_unique<MainWindow>(board, [this](Command command) { HandleCommand(command); });
  game_->AddListener(this);
  EnableCommands();
  new BoardAnnouncer(*window_, *game_);

  const QString file = FileArgument(arguments);
  if (!file.isEmpty() && !OpenDocument(file)) return false;
  window_->ShowDocumentTitle(document_.Title());
  window_->show();
  return true;
}

void Application::HandleCommand(Command command) {
  switch (command) {
    case Command::kOnePlayerStart:
      game_->StartOnePlayerGame();
      break;
    case Command::kTwoPlayerStart:
      game_->StartTwoPlayerGame();
      break;
    case Command::kOnePlayerOptions:
      game_->EditOnePlayerOptions();
      break;
    case Command::kTwoPlayerOptions:
      game_->EditTwoPlayerOptions();
      break;
    case Command::kAbout:
      ShowAbout();
      break;
    case Command::kQuit:
      window_->close();
      break;
    case Command::kNew:
      NewGame();
      break;
    case Command::kOpen:
      OpenGame();
      break;
    case Command::kSave:
      SaveGame(document_.Path());
      break;
    case Command::kSaveAs:
      SaveGame({});
      break;
    case Command::kUndo:
      if (!QApplication::activeModalWidget()) game_->Undo();
      break;
    case Command::kRedo:
      if (!QApplication::activeModalWidget()) game_->Redo();
      break;
    default:
      break;  // commands without a handler do nothing
  }
}

void Application::ShowAbout() {
  AboutDialog about(window_.get());
  about.exec();
}

// A new game in the current mode, as its start command begins one; the
// document becomes untitled when the game begins.
void Application::NewGame() { game_->StartGame(); }

void Application::OpenGame() {
  if (game_->flow().Busy()) return;
  const QString path =
      QFileDialog::getOpenFileName(window_.get(), TrShell(shell_text::kOpenDialogTitle));
  if (!path.isEmpty()) OpenDocument(path);
}

// Without a file, as for a game not saved yet, the player chooses one.
void Application::SaveGame(QString path) {
  if (game_->flow().phase() != GamePhase::kPlaying) return;
  if (path.isEmpty())
    path = QFileDialog::getSaveFileName(window_.get(), TrShell(shell_text::kSaveDialogTitle),
                                        document_.Title());
  if (path.isEmpty() || !game_->SaveGame(FileName(path))) return;
  document_.SetPath(path);
  window_->ShowDocumentTitle(document_.Title());
}

bool Application::OpenDocument(const QString& path) {
  if (!game_->OpenGame(FileName(path))) return false;
  document_.SetPath(path);
  window_->ShowDocumentTitle(document_.Title());
  return true;
}

// Nothing that cannot act is offered: none of these while the game is busy
// (the computer replies, a question is open), saving only with a game in
// play, undo and redo only with a move to take back or play again.
void Application::EnableCommands() {
  const TurnFlow& flow = game_->flow();
  const bool idle = !flow.Busy();
  const bool playing = idle && flow.phase() == GamePhase::kPlaying;
  window_->EnableCommand(Command::kNew, idle);
  window_->EnableCommand(Command::kOpen, idle);
  window_->EnableCommand(Command::kSave, playing);
  window_->EnableCommand(Command::kSaveAs, playing);
  window_->EnableCommand(Command::kUndo, flow.CanUndo());
  window_->EnableCommand(Command::kRedo, flow.CanRedo());
}

void Application::GameStarted() {
  EnableCommands();
  document_.MakeUntitled();
  window_->ShowDocumentTitle(document_.Title());
}

}  // namespace soribe
