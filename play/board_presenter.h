// The board as the window shows it: the one place that turns the game's
// state into pixels. It paints the whole view, draws each move and the
// steps of its flip ripple, blinks the hint markers on its own timer and
// draws the computer's progress, all as the turn flow tells it. On request
// it marks the last move, and it shows a suggested move for a while.
#pragma once

#include <memory>
#include <optional>

#include "platform/platform.h"
#include "play/game_listener.h"
#include "play/hints.h"
#include "play/turn_flow.h"
#include "render/board_painter.h"
#include "render/ripple.h"
#include "settings/settings.h"

namespace soribe {

inline constexpr char kHintTimer[] = "hints";
inline constexpr char kSuggestionTimer[] = "suggestion";
// A suggested move stays this long unless the player acts first.
inline constexpr int kSuggestionMs = 2000;

class BoardPresenter : private GameListener {
 public:
  // Listens to `flow`, with `settings` as they are at each drawing.
  BoardPresenter(Platform& platform, TurnFlow& flow, const Settings& settings);
  ~BoardPresenter() override;
  BoardPresenter(const BoardPresenter&) = delete;
  BoardPresenter& operator=(const BoardPresenter&) = delete;

  // Repaints the whole view from the game, as a paint request does.
  void Paint();
  // The board style or a disc colour changed.
  void ShowNewStyles();
  // The one-player options changed: styles, the progress bar and whether
  // hints blink.
  void ShowNewOptions();

  // Whether the last move carries its marker; off unless asked for.
  void SetLastMoveShown(bool shown);
  bool LastMoveShown() const { return lastMoveShown_; }

  bool HintsOnBoard() const { return hints_.OnBoard(); }
  const std::optional<Cell>& SuggestionOnBoard() const { return suggestion_; }
  const std::optional<Cell>& MarkerOnBoard() const { return marked_; }
  const BoardPainter& painter() const { return painter_; }

 private:
  // GameListener
  void InputTaken() override;
  void InputAwaited() override { ArmHintTimer(); }
  void GameStarted() override { DrawWholeBoard(); }
  void PositionSet() override { DrawWholeBoard(); }
  void FirstMoverChosen() override { DrawWholeBoard(); }
  void CountsChanged() override { painter_.DrawScores(); }
  void TurnPassed(int player) override;
  void PositionRestored() override { DrawWholeBoard(); }
  void ThinkingStarted() override;
  void ThinkingProgress(int done, int total) override;
  void SearchFinished() override;
  void ThinkingFinished() override;
  void MoveMade(const MoveResult& move) override;
  void RippleStep() override;
  void MoveShown(const MoveResult& move) override;
  void MoveSuggested(Cell cell) override;

  // The board with what stands on it: the markers asked for.
  void DrawWholeBoard();
  void DrawMarks();
  void MarkLastMove();
  void UnmarkLastMove(int owner);
  void HideSuggestion();

  bool ProgressShown() const { return settings_.showProgress == 1; }
  // Arms the hint timer when hints are on, unless the flow is busy.
  void ArmHintTimer();
  // Erases markers on the board when hints are on, then stops the hint
  // timer.
  void HideHints();
  void StopHints();
  void HintTick();

  Platform& platform_;
  TurnFlow& flow_;
  const Settings& settings_;
  BoardPainter painter_;
  Hints hints_;
  std::optional<Ripple> ripple_;
  std::unique_ptr<Timer> hintTimer_;
  bool lastMoveShown_ = false;
  // Where the last move's marker and the suggestion are drawn now.
  std::optional<Cell> marked_;
  std::optional<Cell> suggestion_;
  std::unique_ptr<Timer> suggestionTimer_;
};

}  // namespace soribe
