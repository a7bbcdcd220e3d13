// The application: builds the document, the game and the main window,
// handles the application's own commands and sends the game's commands to
// the game. A new game makes the document untitled again.
#pragma once

#include <QLocale>
#include <QStringList>
#include <functional>
#include <memory>

#include "play/game.h"
#include "res/command_ids.h"
#include "shell/board_accessible.h"
#include "shell/board_announcer.h"
#include "shell/game_document.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/qt_platform.h"
#include "shell/view_settings.h"

namespace soribe {

class Application : private GameListener {
 public:
  // "Set.ini" is kept in `settingsFolder`; empty is the current directory.
  // The program speaks `language` where it has a catalogue for it, else
  // Japanese.
  explicit Application(const QString& settingsFolder = {},
                       const QLocale& language = QLocale(QLocale::Japanese, QLocale::Japan));

  // Start-up with the program's arguments (without the program name):
  // false when the program is to end at once.
  bool Start(const QStringList& arguments);

  ~Application() override;

  // One command of the menu or the accelerators.
  void HandleCommand(Command command);

  MainWindow* Window() { return window_.get(); }
  Game* GameShown() { return game_.get(); }
  QtPlatform& Platform() { return platform_; }

 private:
  void ShowAbout();
  void ShowKeys();
  void ShowLastMove(bool shown);
  void SetSpeechDetailed(bool detailed);
  // The document's title, and the result once the game is decided.
  void ShowTitle();
  void Say(const QString& text);
  void CommandUnavailable(Command command);
  void OpenGame();
  // False when nothing was saved.
  bool SaveGame(QString path);
  // The file the player chooses to save in; empty when cancelled.
  QString ChooseSaveFile();
  void AfterSaving(std::function<void()> then);
  bool Modified() const;
  bool MayClose();
  void ShowDocument(const QString& path);
  // Goes on with the game saved in the file, which becomes the document;
  // false, with a message and nothing changed, when it cannot.
  bool OpenDocument(const QString& path);
  void EnableCommands();
  // GameListener: what the commands can do changes with the game.
  void GameStarted() override;
  void PositionSet() override { EnableCommands(); }
  void InputTaken() override { EnableCommands(); }
  void InputAwaited() override;
  void MoveMade(const MoveResult&) override { EnableCommands(); }
  void ThinkingStarted() override { EnableCommands(); }
  void QuestionAsked(const Question&) override { EnableCommands(); }
  void HistoryChanged() override;

  // Screen readers get the board's own interface, which has to be known
  // before the board widget exists.
  struct AccessibilityFirst {
    AccessibilityFirst();
  };

  // Constructed in this order and destroyed in the reverse one: the frame
  // goes before the game it shows, the game before the platform it draws
  // on.
  AccessibilityFirst accessibility_;
  AppLanguage language_;
  QtPlatform platform_;
  GameDocument document_;
  ViewSettings view_;
  std::unique_ptr<Game> game_;
  std::unique_ptr<BoardAccessibility> boardAccessibility_;
  bool closing_ = false;  // the player chose to close: the window goes
  std::unique_ptr<MainWindow> window_;
  BoardAnnouncer* announcer_ = nullptr;  // the window's child
};

}  // namespace soribe
