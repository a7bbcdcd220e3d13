// The game as the window plays it: the turn flow, its board presentation
// and its questions, wired together, and the commands of the menus that
// act on them: the start commands, the options dialogs, saved games and
// "Set.ini". Free of Qt; everything it shows or asks goes through the
// Platform.
#pragma once

#include <string>

#include "platform/platform.h"
#include "play/board_presenter.h"
#include "play/game_listener.h"
#include "play/question_boxes.h"
#include "play/saved_game.h"
#include "play/turn_flow.h"
#include "settings/settings.h"

namespace soribe {

class Game {
 public:
  // The initial game state, then "Set.ini" (which may show a message box).
  explicit Game(Platform& platform);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Repaints the whole view from the game, as a paint request does.
  void Paint() { presenter_.Paint(); }
  // A left click at a client point.
  void Click(Point point);

  // Start commands, like options and file commands, wait while the flow is
  // busy. A new game in the current mode, as its start command begins one.
  void StartOnePlayerGame() { flow_.Start(false); }
  void StartTwoPlayerGame() { flow_.Start(true); }
  void StartGame() { flow_.Start(flow_.TwoPlayer()); }
  void EditOnePlayerOptions();
  void EditTwoPlayerOptions();
  // Moves taken back and played again; false when there was none.
  bool Undo() { return flow_.Undo(); }
  bool Redo() { return flow_.Redo(); }
  // The move the computer would choose, shown for a while.
  void SuggestMove() { flow_.SuggestMove(); }
  // Whether the last move carries a marker.
  void ShowLastMove(bool shown) { presenter_.SetLastMoveShown(shown); }
  // A position set up by hand, in play in the current mode.
  void PlayFrom(const Position& position) { flow_.SetPosition(position); }

  // Goes on with the game saved in `file`, in its mode and level; the
  // computer moves if it is to. A file that cannot be read, is no record or
  // holds an illegal move gets one message and changes nothing: false then,
  // and while the flow is busy.
  bool OpenGame(const std::string& file);
  // Writes the game so far to `file` as a record; a failed write says so.
  // False then, and when no game is in play, which writes nothing.
  bool SaveGame(const std::string& file);
  // Rewrites "Set.ini" with the settings and the level; a failed write
  // keeps them in memory and the old file whole, and the first failure of
  // the run is reported in a message box.
  void SaveSettings();

  // Who else hears the game's news: the screen reader, the cursor, the
  // window's title.
  void AddListener(GameListener* listener) { flow_.AddListener(listener); }
  void RemoveListener(GameListener* listener) { flow_.RemoveListener(listener); }

  // The level and the choices as "Set.ini" holds them, in force from now
  // on; not saved.
  void ApplySettings(const SettingValues& values);

  const TurnFlow& flow() const { return flow_; }
  const Settings& settings() const { return settings_; }
  const BoardPresenter& presenter() const { return presenter_; }

 private:
  // Applies one OK of the one-player options; false when the player chose
  // to see the dialog again.
  bool ApplyOnePlayerOptions(int newLevel);
  void PaceFlow();
  void ReportSaveFailure();

  Platform& platform_;
  Settings settings_;
  TurnFlow flow_;
  BoardPresenter presenter_;
  QuestionBoxes questions_;
  bool saveFailureShown_ = false;
};

}  // namespace soribe
