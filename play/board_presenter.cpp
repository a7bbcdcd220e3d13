#include "play/board_presenter.h"

namespace soribe {

BoardPresenter::BoardPresenter(Platform& platform, TurnFlow& flow, const Settings& settings)
    : platform_(platform),
      flow_(flow),
      settings_(settings),
      painter_(platform, flow.position(), flow.phase(), settings),
      hintTimer_(platform.CreateTimer(kHintTimer, TimerKind::kBlinking, [this] { HintTick(); })),
      suggestionTimer_(platform.CreateTimer(kSuggestionTimer, TimerKind::kBlinking,
                                            [this] { HideSuggestion(); })) {
  flow_.AddListener(this);
}

BoardPresenter::~BoardPresenter() { flow_.RemoveListener(this); }

void BoardPresenter::Paint() {
  painter_.OnPaint();
  DrawMarks();
}

void BoardPresenter::DrawWholeBoard() {
  painter_.DrawBoard();
  DrawMarks();
}

void BoardPresenter::DrawMarks() {
  marked_.reset();
  if (flow_.phase() != GamePhase::kPlaying) return;
  MarkLastMove();
  if (suggestion_) painter_.DrawSuggestion(*suggestion_);
}

// Not while a move is shown: its marker comes when it has been.
void BoardPresenter::MarkLastMove() {
  const std::optional<Cell> last = flow_.LastMove();
  if (!lastMoveShown_ || !last || marked_ || flow_.phase() != GamePhase::kPlaying) return;
  painter_.DrawLastMoveMarker(*last);
  marked_ = last;
}

void BoardPresenter::UnmarkLastMove(int owner) {
  if (!marked_) return;
  painter_.EraseLastMoveMarker(*marked_, owner);
  marked_.reset();
}

void BoardPresenter::SetLastMoveShown(bool shown) {
  lastMoveShown_ = shown;
  if (!shown && marked_)
    UnmarkLastMove(flow_.position().At(*marked_));
  else if (shown && !flow_.Busy())
    MarkLastMove();
}

void BoardPresenter::InputTaken() {
  HideHints();
  HideSuggestion();
}

void BoardPresenter::MoveSuggested(Cell cell) {
  HideSuggestion();
  suggestion_ = cell;
  painter_.DrawSuggestion(cell);
  suggestionTimer_->Start(kSuggestionMs);
}

void BoardPresenter::HideSuggestion() {
  if (!suggestion_) return;
  suggestionTimer_->Stop();
  painter_.EraseSuggestion(*suggestion_);
  suggestion_.reset();
}

void BoardPresenter::ShowNewStyles() { painter_.PrepareSprites(); }

void BoardPresenter::ShowNewOptions() {
  painter_.PrepareSprites();
  if (flow_.phase() == GamePhase::kPlaying) painter_.ShowProgressSetting();
  if (settings_.hints)
    hintTimer_->Start(kHintPeriodMs);
  else
    StopHints();
}

// Erasing the markers takes the suggestion's frame with them.
void BoardPresenter::HintTick() {
  hints_.Tick(painter_, flow_.position(), flow_.TwoPlayer(), settings_);
  if (suggestion_) painter_.DrawSuggestion(*suggestion_);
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

// The marker leaves the last move as the new one starts, showing the disc
// that was there: the ripple turns it, if the move flips it.
void BoardPresenter::MoveMade(const MoveResult& move) {
  if (marked_) {
    int owner = flow_.position().At(*marked_);
    for (const Flip& f : move.flips)
      if (f.cell == *marked_) owner = f.formerOwner;
    UnmarkLastMove(owner);
  }
  // Without animation the flipped discs show their final colour at once.
  painter_.DrawMoveStart(move);
  if (settings_.animation) ripple_.emplace(move);
}

void BoardPresenter::RippleStep() {
  if (ripple_ && !ripple_->DrawNextPass(painter_)) ripple_.reset();
}

void BoardPresenter::MoveShown(const MoveResult& move) {
  painter_.DrawMoveEnd(move);
  MarkLastMove();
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
