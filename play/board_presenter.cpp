#include "play/board_presenter.h"

namespace soribe {

BoardPresenter::BoardPresenter(Platform& platform, TurnFlow& flow, const Settings& settings)
    : platform_(platform),
      flow_(flow),
      settings_(settings),
      painter_(platform, flow.position(), flow.phase(), settings),
      hintTimer_(platform.CreateTimer(kHintTimer, TimerKind::kBlinking, [this] { HintTick(); })) {
  flow_.AddListener(this);
}

BoardPresenter::~BoardPresenter() { flow_.RemoveListener(this); }

void BoardPresenter::Paint() { painter_.OnPaint(); }

void BoardPresenter::ShowNewStyles() { painter_.PrepareSprites(); }

void BoardPresenter::ShowNewOptions() {
  painter_.PrepareSprites();
  if (flow_.phase() == GamePhase::kPlaying) painter_.ShowProgressSetting();
  if (settings_.hints)
    hintTimer_->Start(kHintPeriodMs);
  else
    StopHints();
}

void BoardPresenter::HintTick() {
  hints_.Tick(painter_, flow_.position(), flow_.TwoPlayer(), settings_);
}

// While the computer thinks, a move is shown or a question is open the
// markers stay off; the flow tells when it waits for input again.
void BoardPresenter::ArmHintTimer() {
  if (settings_.hints && !flow_.Busy()) hintTimer_->Start(kHintPeriodMs);
}

void BoardPresenter::HideHints() {
  if (settings_.hints)
    StopHints();
  else
    hintTimer_->Stop();
}

// Also when hints were just turned off: markers left on the board go.
void BoardPresenter::StopHints() {
  if (hints_.OnBoard()) HintTick();
  hintTimer_->Stop();
}

// Without animation the flipped discs show their final colour at once.
void BoardPresenter::MoveMade(const MoveResult& move) {
  painter_.DrawMoveStart(move);
  if (settings_.animation) ripple_.emplace(move);
}

void BoardPresenter::RippleStep() {
  if (ripple_ && !ripple_->DrawNextPass(painter_)) ripple_.reset();
}

void BoardPresenter::TurnPassed(int) {
  painter_.DrawTurnIndicator();
  painter_.DrawScores();
}

void BoardPresenter::ThinkingStarted() {
  if (ProgressShown()) painter_.DrawProgressStrip(false);
  platform_.SetBusyCursor(true);
}

void BoardPresenter::ThinkingProgress(int done, int total) {
  painter_.DrawProgressStep(done, total);
}

void BoardPresenter::SearchFinished() {
  if (ProgressShown()) painter_.DrawProgressStrip(true);
}

void BoardPresenter::ThinkingFinished() {
  platform_.SetBusyCursor(false);
  if (ProgressShown()) painter_.DrawProgressStrip(false);
}

}  // namespace soribe
