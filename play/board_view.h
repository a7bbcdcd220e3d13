// The board view: owns the turn flow, the settings and the painter, and
// turns clicks, start and options commands and timer ticks into play; it
// draws what the flow reports. Free of Qt; everything it draws or asks
// goes through the Platform.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "play/announcement.h"
#include "play/hints.h"
#include "play/saved_game.h"
#include "play/turn_events.h"
#include "play/turn_flow.h"
#include "render/board_painter.h"
#include "render/ripple.h"
#include "settings/settings.h"

namespace soribe {

class BoardView : private TurnEvents {
 public:
  // The initial game state, then "Set.ini" (which may show a message box).
  explicit BoardView(Platform& platform);
  BoardView(const BoardView&) = delete;
  BoardView& operator=(const BoardView&) = delete;

  // Repaints the whole view from the game, as a paint request does.
  void Paint();
  // A left click at a client point.
  void Click(Point point);
  void TimerTick(int timerId);
  void StartOnePlayerGame();
  void StartTwoPlayerGame();
  void EditOnePlayerOptions();
  void EditTwoPlayerOptions();

  // Asks before abandoning a game in play, sets up the board and asks who
  // begins; lets the computer open when player 2 begins. False when the
  // players keep the game in play.
  bool StartGame();
  // A new game without the question about the old one.
  void RestartGame();

  // Moves taken back and played again (TurnFlow::Undo and Redo).
  void Undo() { flow_.Undo(); }
  void Redo() { flow_.Redo(); }
  // Goes on with the game saved in `file`, in its mode and level; the
  // computer moves if it is to. A file that cannot be read, is no record or
  // holds an illegal move gets one message and changes nothing: false then,
  // and while the flow is busy.
  bool OpenGame(const std::string& file);
  // Writes the game so far to `file` as a record; a failed write says so.
  // False then, and when no game is in play, which writes nothing.
  bool SaveGame(const std::string& file);
  // Called each time a new game begins.
  void SetNewGameHandler(std::function<void()> handler) { onNewGame_ = std::move(handler); }

  // Rewrites "Set.ini" with the settings and the level; a failed write
  // keeps them in memory and the old file whole, and the first failure of
  // the run is reported in a message box.
  void SaveSettings();

  // Who tells each move, pass and result in words; none by default.
  void SetAnnouncer(Announcer* announcer) { announcer_ = announcer; }

  const TurnFlow& flow() const { return flow_; }
  TurnFlow& flow() { return flow_; }
  const Settings& settings() const { return settings_; }
  Settings& settings() { return settings_; }
  BoardPainter& painter() { return painter_; }
  bool HintsOnBoard() const { return hints_.OnBoard(); }

 private:
  // TurnEvents: drawing, the wait cursor and the message boxes.
  void InputTaken() override { HideHints(); }
  void InputAwaited() override { ArmHintTimer(); }
  void MoveMade(const MoveResult& move) override;
  void ScoresChanged() override { painter_.DrawScores(); }
  void MustPass(int player) override;
  void TurnPassed() override;
  void PositionRestored() override;
  bool ProgressShown() const override { return settings_.showProgress == 1; }
  void ThinkingStarted() override;
  void ThinkingProgress(int done, int total) override;
  void SearchFinished() override;
  void ThinkingFinished() override;
  bool AskNewGame(int winner) override;
  void AnnounceDraw() override;
  void RestartRequested() override { RestartGame(); }

  // Arms the hint timer when hints are on, unless the flow is busy.
  void ArmHintTimer();
  // Erases markers on the board when hints are on, then stops the hint
  // timer.
  void HideHints();
  void StopHints();
  void HintTick();
  void RipplePass();
  void FinishMove(const MoveResult& move);
  void GoOnWith(const SavedGame& saved);
  // Tells the announcer, with the counts and whose turn it is filled in.
  void Tell(Announcement announcement);
  // Applies one OK of the one-player options; false when the player chose
  // to see the dialog again.
  bool ApplyOnePlayerOptions(int newLevel);
  void LoadSettings();
  void ReportSaveFailure();

  Platform& platform_;
  Settings settings_;
  TurnFlow flow_;
  BoardPainter painter_;
  Hints hints_;
  std::optional<Ripple> ripple_;
  bool saveFailureShown_ = false;
  std::function<void()> onNewGame_;
  Announcer* announcer_ = nullptr;
};

}  // namespace soribe
