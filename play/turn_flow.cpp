#include "play/turn_flow.h"

#include "game/computer.h"

namespace soribe {

TurnFlow::TurnFlow(Platform& platform, TurnEvents& events) : platform_(platform), events_(events) {}

TurnFlow::~TurnFlow() {
  stop_->store(true);
  if (activity_ == Activity::kThinking) platform_.KillTimer(kThinkTimer);
}

void TurnFlow::SetLevel(int level) {
  level_ = level;
  depth_ = level;
}

// NewGame leaves the turn alone: the start routine sets it after asking.
void TurnFlow::NewGame() {
  position_ = Position::Start(position_.SideToMove());
  depth_ = level_;
  ForgetMoves();
}

void TurnFlow::SetPosition(const Position& position) {
  position_ = position;
  ForgetMoves();
}

void TurnFlow::ForgetMoves() {
  ++gamesBegun_;
  moves_.clear();
  turns_.clear();
  shown_ = 0;
}

// The depth before each of the computer's moves grows as the live game
// grew it, from the level.
void TurnFlow::Resume(const ReplayedGame& game) {
  ForgetMoves();
  int depth = level_;
  for (std::size_t k = 0; k < game.moves.size(); ++k) {
    const Position& before = game.positions[k];
    if (!IsHuman(before.SideToMove())) depth = ScheduleDepth(depth, before.Discs());
    turns_.push_back({before, depth});
  }
  moves_ = game.moves;
  shown_ = moves_.size();
  position_ = game.positions.back();
  depth_ = depth;
  phase_ = GamePhase::kPlaying;
}

MoveResult TurnFlow::Play(Cell cell) {
  const Turn before{position_, depth_};
  const MoveResult move = position_.Play(cell);
  if (!move.Placed()) return move;
  moves_.resize(shown_);
  turns_.resize(shown_);
  moves_.push_back(cell);
  turns_.push_back(before);
  ++shown_;
  return move;
}

// Back to the turn of a human: in a one-player game the computer's replies
// go with the player's move before them.
bool TurnFlow::Undo() {
  if (Busy() || phase_ != GamePhase::kPlaying || shown_ == 0) return false;
  std::size_t turn = shown_ - 1;
  while (!IsHuman(turns_[turn].position.SideToMove())) {
    if (turn == 0) return false;
    --turn;
  }
  if (turns_.size() == moves_.size()) turns_.push_back({position_, depth_});
  Restore(turn);
  return true;
}

bool TurnFlow::Redo() {
  if (Busy() || phase_ != GamePhase::kPlaying || shown_ == moves_.size()) return false;
  std::size_t turn = shown_ + 1;
  while (turn < moves_.size() && !IsHuman(turns_[turn].position.SideToMove())) ++turn;
  Restore(turn);
  return true;
}

void TurnFlow::Restore(std::size_t turn) {
  events_.InputTaken();
  position_ = turns_[turn].position;
  depth_ = turns_[turn].depth;
  shown_ = turn;
  events_.PositionRestored();
  AwaitInput();
}

std::vector<Cell> TurnFlow::MovesShown() const {
  return {moves_.begin(), moves_.begin() + static_cast<std::ptrdiff_t>(shown_)};
}

int TurnFlow::FirstPlayer() const {
  return turns_.empty() ? position_.SideToMove() : turns_.front().position.SideToMove();
}

void TurnFlow::Click(std::optional<Cell> cell) {
  if (activity_ == Activity::kShowingMove && IsHuman(shownMover_)) waitingClicks_.push_back(cell);
  if (Busy()) return;
  events_.InputTaken();
  if (phase_ != GamePhase::kPlaying) {
    AwaitInput();
    return;
  }
  if (cell && IsHuman(position_.SideToMove())) {
    const MoveResult move = Play(*cell);
    if (move.Placed()) {
      ShowMove(move);
      return;
    }
  }
  events_.ScoresChanged();
  RunChecks();
}

void TurnFlow::ClickOutsideLater() { ClickLater(std::nullopt); }

void TurnFlow::ClickLater(std::optional<Cell> cell) {
  activity_ = Activity::kWaitingToStart;
  platform_.Post([this, cell, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    activity_ = Activity::kIdle;
    Click(cell);
  });
}

void TurnFlow::ShowMove(const MoveResult& move) {
  activity_ = Activity::kShowingMove;
  shownMover_ = move.player;
  events_.MoveMade(move);
}

void TurnFlow::MoveShown() {
  if (activity_ != Activity::kShowingMove) return;
  activity_ = Activity::kIdle;
  events_.ScoresChanged();
  RunChecks();
}

// Passes until a side to move can move; then a human waits for input and
// the computer begins its move.
void TurnFlow::RunChecks() {
  for (;;) {
    const Outcome outcome = Judge(position_);
    if (outcome.Over()) {
      Decide(outcome);
      AwaitInput();
      return;
    }
    if (!outcome.mustPass) break;
    events_.MustPass(position_.SideToMove());
    position_.Pass();
    events_.TurnPassed();
  }
  if (IsHuman(position_.SideToMove())) {
    AwaitInput();
    return;
  }
  BeginComputerTurn();
}

// Clicks made while the last move was shown are played now, one after the
// other, each from the event loop.
void TurnFlow::AwaitInput() {
  events_.InputAwaited();
  if (waitingClicks_.empty()) return;
  const std::optional<Cell> next = waitingClicks_.front();
  waitingClicks_.pop_front();
  ClickLater(next);
}

// A win asks for a new game; a draw starts one. A full board with equal
// counts is also a board where nobody can move, so it is announced twice.
void TurnFlow::Decide(const Outcome& outcome) {
  if (outcome.winner != 0) {
    if (events_.AskNewGame(outcome.winner)) events_.RestartRequested();
    return;
  }
  if (outcome.ending == Ending::kFullBoard) events_.AnnounceDraw();
  events_.AnnounceDraw();
  events_.RestartRequested();
}

// Clicks made before the computer's reply would act on a board the player
// has not yet seen: they are dropped.
void TurnFlow::BeginComputerTurn() {
  waitingClicks_.clear();
  activity_ = Activity::kThinking;
  depth_ = ScheduleDepth(depth_, position_.Discs());
  progressTotal_ = events_.ProgressShown() ? CountProgress(position_) : 0;
  progressDone_ = 0;
  choice_.reset();
  thinkTimeElapsed_ = false;
  events_.ThinkingStarted();
  platform_.SetTimer(kThinkTimer, kMinThinkMs);
  // The runtime's generator is asked only for an opening, as it always was.
  StartSearch(position_.Discs() == kOpeningDiscs ? platform_.Rand() : 0);
}

// The search reads its own copy of the position; its progress steps and
// its answer come back through the event loop.
void TurnFlow::StartSearch(int random) {
  auto choice = std::make_shared<Cell>();
  const std::weak_ptr<bool> alive = alive_;
  SearchControl control;
  control.stop = stop_.get();
  if (progressTotal_ > 0)
    control.progressStep = [this, alive] {
      platform_.Post([this, alive] {
        if (!alive.expired()) events_.ThinkingProgress(progressDone_++, progressTotal_);
      });
    };
  platform_.RunInBackground(
      [position = position_, depth = depth_, random, control, choice, stop = stop_] {
        *choice = ChooseMove(position, depth, random, control);
      },
      [this, alive, choice] {
        if (!alive.expired()) SearchDone(*choice);
      });
}

void TurnFlow::SearchDone(Cell choice) {
  events_.SearchFinished();
  choice_ = choice;
  if (thinkTimeElapsed_) FinishComputerTurn();
}

void TurnFlow::ThinkTimeElapsed() {
  if (activity_ != Activity::kThinking) return;
  platform_.KillTimer(kThinkTimer);
  thinkTimeElapsed_ = true;
  if (choice_) FinishComputerTurn();
}

// The computer moves only where it can, so its move always places a disc;
// the turn passes on whatever it did.
void TurnFlow::FinishComputerTurn() {
  events_.ThinkingFinished();
  const MoveResult move = Play(*choice_);
  activity_ = Activity::kIdle;
  if (move.Placed()) {
    ShowMove(move);
    return;
  }
  position_.Pass();
  events_.ScoresChanged();
  RunChecks();
}

}  // namespace soribe
