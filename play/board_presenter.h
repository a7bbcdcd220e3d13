// The board as the window shows it: the one place that turns the game's
// state into pixels. It paints the whole view, shows each move with its
// flip ripple, paced by its own timer, blinks the hint markers on theirs
// and draws the computer's progress, all as the turn flow tells it.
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
inline constexpr char kRippleTimer[] = "ripple";

class BoardPresenter : private GameListener, private MoveDisplay {
 public:
  // Listens to `flow` and shows its moves, with `settings` as they are at
  // each drawing.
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

  bool HintsOnBoard() const { return hints_.OnBoard(); }
  const BoardPainter& painter() const { return painter_; }

 private:
  // GameListener
  void InputTaken() override { HideHints(); }
  void InputAwaited() override { ArmHintTimer(); }
  void GameStarted() override { painter_.DrawBoard(); }
  void PositionSet() override { painter_.DrawBoard(); }
  void FirstMoverChosen() override { painter_.DrawBoard(); }
  void CountsChanged() override { painter_.DrawScores(); }
  void TurnPassed(int player) override;
  void PositionRestored() override { painter_.DrawBoard(); }
  void ThinkingStarted() override;
  void ThinkingProgress(int done, int total) override;
  void SearchFinished() override;
  void ThinkingFinished() override;
  // MoveDisplay: with animation on, the ripple's passes come one timer
  // tick apart.
  void Show(const MoveResult& move) override;

  bool ProgressShown() const { return settings_.showProgress == 1; }
  // Arms the hint timer when hints are on, unless the flow is busy.
  void ArmHintTimer();
  // Erases markers on the board when hints are on, then stops the hint
  // timer.
  void HideHints();
  void StopHints();
  void HintTick();
  void RipplePass();
  void FinishMove(const MoveResult& move);

  Platform& platform_;
  TurnFlow& flow_;
  const Settings& settings_;
  BoardPainter painter_;
  Hints hints_;
  std::optional<Ripple> ripple_;
  std::unique_ptr<Timer> hintTimer_;
  std::unique_ptr<Timer> rippleTimer_;
};

}  // namespace soribe
