#include "shell/application.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>

#include "res/access_strings.h"
#include "res/command_ids.h"
#include "res/messages.h"
#include "res/shell_strings.h"
#include "shell/about_dialog.h"
#include "shell/app_icon.h"
#include "shell/board_accessible.h"
#include "shell/board_announcer.h"
#include "shell/board_cursor.h"
#include "shell/keys_dialog.h"
#include "shell/language.h"
#include "shell/qt_image.h"
#include "shell/save_question.h"
#include "shell/spoken_notices.h"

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

QString FileFilters() {
  return TrShell(shell_text::kSavedGamesFilter) + QStringLiteral(";;") +
         TrShell(shell_text::kAllFilesFilter);
}

}  // namespace

Application::AccessibilityFirst::AccessibilityFirst() { InstallBoardAccessibility(); }

// Every window of the program shows its texts in the one font and carries
// the game's icon, also the message boxes before the main window.
Application::Application(const QString& settingsFolder, const QLocale& language)
    : language_(language), view_(settingsFolder) {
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
  window_->SetCloseGuard([this] { return MayClose(); });
  window_->SetUnavailableHandler([this](Command command) { CommandUnavailable(command); });
  game_->AddListener(this);
  EnableCommands();
  ShowLastMove(view_.LastMoveShown());
  announcer_ = new BoardAnnouncer(*window_, *game_);
  SetSpeechDetailed(view_.SpeechDetailed());

  const QString file = FileArgument(arguments);
  if (!file.isEmpty() && !OpenDocument(file)) return false;
  ShowTitle();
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
      AfterSaving([this] { game_->StartGame(); });
      break;
    case Command::kOpen:
      AfterSaving([this] { OpenGame(); });
      break;
    case Command::kSave:
      SaveGame(document_.Path());
      break;
    case Command::kSaveAs:
      SaveGame({});
      break;
    case Command::kUndo:
      if (!QApplication::activeModalWidget() && !game_->Undo()) CommandUnavailable(command);
      break;
    case Command::kRedo:
      if (!QApplication::activeModalWidget() && !game_->Redo()) CommandUnavailable(command);
      break;
    case Command::kHint:
      if (!QApplication::activeModalWidget()) game_->SuggestMove();
      break;
    case Command::kShowLastMove:
      ShowLastMove(window_->CommandChecked(Command::kShowLastMove));
      view_.SetLastMoveShown(game_->presenter().LastMoveShown());
      break;
    case Command::kDetailedSpeech:
      SetSpeechDetailed(window_->CommandChecked(Command::kDetailedSpeech));
      view_.SetSpeechDetailed(window_->CommandChecked(Command::kDetailedSpeech));
      break;
    case Command::kKeys:
      ShowKeys();
      break;
    default:
      break;  // commands without a handler do nothing
  }
}

void Application::ShowAbout() {
  AboutDialog about(window_.get());
  about.exec();
}

// Beside the game, not over it: the player may keep it open and play.
void Application::ShowKeys() {
  auto* keys = new KeysDialog(window_.get());
  keys->setAttribute(Qt::WA_DeleteOnClose);
  keys->show();
}

// The menu's check, the board and the screen reader's cell names agree.
void Application::ShowLastMove(bool shown) {
  window_->CheckCommand(Command::kShowLastMove, shown);
  game_->ShowLastMove(shown);
  boardAccessibility_->Changed();
}

void Application::SetSpeechDetailed(bool detailed) {
  window_->CheckCommand(Command::kDetailedSpeech, detailed);
  announcer_->SetSpeech(detailed ? Speech::kDetailed : Speech::kBrief);
}

// Undo and redo say why they do nothing; the other items greyed out tell
// it by the state a player hears from the board.
void Application::CommandUnavailable(Command command) {
  const TurnFlow& flow = game_->flow();
  if (flow.Busy()) return;
  if (command == Command::kUndo && !flow.CanUndo()) Say(TrAccess(access_text::kNothingToUndo));
  if (command == Command::kRedo && !flow.CanRedo()) Say(TrAccess(access_text::kNothingToRedo));
}

// Where a sighted player sees a command's result, a screen reader hears it.
void Application::Say(const QString& text) {
  if (SpokenNotices* notices = SpokenNotices::Of(window_.get())) notices->Say(text);
}

void Application::ShowTitle() {
  window_->ShowDocumentTitle(document_.Title(), ResultText(game_->flow()));
}

void Application::InputAwaited() {
  EnableCommands();
  ShowTitle();
}

// Unsaved moves are not lost without a word: the player may save them
// first, let them go, or keep the game and do nothing.
void Application::AfterSaving(std::function<void()> then) {
  if (!Modified()) {
    then();
    return;
  }
  AskToSave(window_.get(), document_.Title(), [this, then = std::move(then)](SaveChoice choice) {
    if (choice == SaveChoice::kCancel) return;
    if (choice == SaveChoice::kSave && !SaveGame(document_.Path())) return;
    then();
  });
}

bool Application::Modified() const {
  return game_->flow().phase() == GamePhase::kPlaying &&
         document_.Modified(game_->flow().MovesShown());
}

// The close box, the quit item and its key all come here first.
bool Application::MayClose() {
  if (closing_ || !Modified()) return true;
  AfterSaving([this] {
    closing_ = true;
    window_->close();
  });
  return false;
}

void Application::HistoryChanged() {
  EnableCommands();
  window_->setWindowModified(Modified());
}

void Application::OpenGame() {
  if (game_->flow().Busy()) return;
  const QString path = QFileDialog::getOpenFileName(
      window_.get(), TrShell(shell_text::kOpenDialogTitle), {}, FileFilters());
  if (!path.isEmpty()) OpenDocument(path);
}

// Without a file, as for a game not saved yet, the player chooses one; a
// file that cannot be written is said so, and another may be chosen.
bool Application::SaveGame(QString path) {
  if (game_->flow().phase() != GamePhase::kPlaying) return false;
  const bool chosen = path.isEmpty();
  if (chosen) path = ChooseSaveFile();
  if (path.isEmpty()) return false;
  if (!game_->SaveGame(FileName(path))) return !chosen && SaveGame({});
  ShowDocument(path);
  Say(TrAccess(access_text::kSaved).arg(document_.Title()));
  return true;
}

// A name the player may keep: the document's, or for a game never saved
// the day and the mode; a name typed without an extension gets ours.
QString Application::ChooseSaveFile() {
  const QString name =
      document_.Path().isEmpty()
          ? TrShell(shell_text::kSuggestedName)
                    .arg(QDate::currentDate().toString(Qt::ISODate),
                         TrShell(game_->flow().TwoPlayer() ? shell_text::kMenuTwoPlayer
                                                           : shell_text::kMenuOnePlayer)
                             .remove('&')) +
                '.' + QString::fromUtf8(shell_text::kSavedGameSuffix)
          : document_.Path();
  QFileDialog dialog(window_.get(), TrShell(shell_text::kSaveDialogTitle), {}, FileFilters());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(QString::fromUtf8(shell_text::kSavedGameSuffix));
  dialog.selectFile(name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

bool Application::OpenDocument(const QString& path) {
  if (!game_->OpenGame(FileName(path))) return false;
  ShowDocument(path);
  return true;
}

void Application::ShowDocument(const QString& path) {
  document_.SetPath(path, game_->flow().MovesShown());
  ShowTitle();
  window_->setWindowModified(false);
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
  window_->EnableCommand(Command::kHint, flow.CanSuggest());
}

void Application::GameStarted() {
  EnableCommands();
  document_.MakeUntitled();
  ShowTitle();
  window_->setWindowModified(false);
}

}  // namespace soribe
