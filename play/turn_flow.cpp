#include "play/turn_flow.h"

#include <algorithm>

#include "game/computer.h"
#include "render/flip_animation.h"

namespace soribe {

TurnFlow::TurnFlow(Platform& platform)
    : platform_(platform),
      rippleTimer_(
          platform.CreateTimer(kRippleTimer, TimerKind::kPacing, [this] { RippleStep(); })),
      thinkTimer_(
          platform.CreateTimer(kThinkTimer, TimerKind::kPacing, [this] { ThinkTimeElapsed(); })) {}

TurnFlow::~TurnFlow() { stop_->store(true); }

void TurnFlow::AddListener(GameListener* listener) { listeners_.push_back(listener); }

void TurnFlow::RemoveListener(GameListener* listener) { std::erase(listeners_, listener); }

// By index: a listener may leave while it is told.
template <typename... Params, typename... Args>
void TurnFlow::Tell(void (GameListener::*event)(Params...), const Args&... args) {
  for (std::size_t i = 0; i < listeners_.size(); ++i) (listeners_[i]->*event)(args...);
}

void TurnFlow::SetLevel(int level) {
  level_ = level;
  depth_ = level;
}

bool TurnFlow::MayPlay(Cell cell) const {
  return phase_ == GamePhase::kPlaying && IsHuman(position_.SideToMove()) &&
         position_.IsLegal(cell);
}

std::optional<Outcome> TurnFlow::Result() const {
  if (phase_ != GamePhase::kPlaying) return std::nullopt;
  const Outcome outcome = Judge(position_);
  if (!outcome.Over()) return std::nullopt;
  return outcome;
}

std::optional<Cell> TurnFlow::LastMove() const {
  if (shown_ == 0) return std::nullopt;
  return moves_[shown_ - 1];
}

void TurnFlow::Start(bool twoPlayer) {
  if (Busy()) return;
  twoPlayer_ = twoPlayer;
  Tell(&GameListener::InputTaken);
  if (phase_ == GamePhase::kPlaying) {
    Ask({Question::Kind::kStartOver});
    return;
  }
  BeginNewGame();
}

void TurnFlow::Restart() {
  if (Busy()) return;
  Tell(&GameListener::InputTaken);
  BeginNewGame();
}

// The new game keeps the side to move of the old one until the answer
// says who begins.
void TurnFlow::BeginNewGame() {
  position_ = Position::Start(position_.SideToMove());
  depth_ = level_;
  ForgetMoves();
  phase_ = GamePhase::kPlaying;
  Tell(&GameListener::GameStarted);
  Ask({Question::Kind::kFirstMove});
}

void TurnFlow::Ask(Question question) {
  activity_ = Activity::kAsking;
  question_ = question;
  Tell(&GameListener::QuestionAsked, question);
}

// Only No declines to start over and lets player 2 begin; only Yes to a
// win starts a new game.
void TurnFlow::Answer(StandardButton answer) {
  if (activity_ != Activity::kAsking || !question_) return;
  const Question question = *question_;
  question_.reset();
  activity_ = Activity::kIdle;
  switch (question.kind) {
    case Question::Kind::kStartOver:
      AnswerStartOver(answer != StandardButton::kNo);
      break;
    case Question::Kind::kFirstMove:
      AnswerFirstMove(answer != StandardButton::kNo);
      break;
    case Question::Kind::kNewGame:
      if (answer == StandardButton::kYes)
        BeginNewGame();
      else
        AwaitInput();
      break;
    case Question::Kind::kPass:
      position_.Pass();
      Tell(&GameListener::TurnPassed, question.player);
      RunChecks();
      break;
    case Question::Kind::kDraw:
      BeginNewGame();
      break;
  }
}

void TurnFlow::AnswerStartOver(bool yes) {
  if (yes)
    BeginNewGame();
  else
    AwaitInput();  // the game goes on as it was
}

// When player 2 begins, a click outside the board lets the computer open a
// one-player game.
void TurnFlow::AnswerFirstMove(bool yes) {
  position_.SetSideToMove(yes ? kPlayer1 : kPlayer2);
  Tell(&GameListener::FirstMoverChosen);
  if (yes)
    AwaitInput();
  else
    ClickLater(std::nullopt);
}

void TurnFlow::SetPosition(const Position& position) {
  position_ = position;
  ForgetMoves();
  phase_ = GamePhase::kPlaying;
  Tell(&GameListener::PositionSet);
}

void TurnFlow::ForgetMoves() {
  moves_.clear();
  turns_.clear();
  shown_ = 0;
  Tell(&GameListener::HistoryChanged);
}

// The depth before each of the computer's moves grows as the live game
// grew it, from the level.
void TurnFlow::Resume(const ReplayedGame& game) {
  if (Busy()) return;
  Tell(&GameListener::InputTaken);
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
  Tell(&GameListener::PositionSet);
  Tell(&GameListener::HistoryChanged);
  // The replay passes for a side left without a move after the last one.
  if (!moves_.empty()) {
    const int mover = turns_.back().position.SideToMove();
    if (position_.SideToMove() == mover && !Judge(position_).Over())
      Tell(&GameListener::TurnPassed, Opponent(mover));
  }
  if (!IsHuman(position_.SideToMove()) && !Judge(position_).Over()) {
    ClickLater(std::nullopt);  // the computer's turn
    return;
  }
  AwaitInput();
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
  Tell(&GameListener::HistoryChanged);
  return move;
}

// Back to the turn of a human: in a one-player game the computer's replies
// go with the player's move before them.
std::size_t TurnFlow::UndoTurn() const {
  std::size_t turn = shown_ - 1;
  while (!IsHuman(turns_[turn].position.SideToMove())) {
    if (turn == 0) return shown_;
    --turn;
  }
  return turn;
}

bool TurnFlow::CanUndo() const {
  return !Busy() && phase_ == GamePhase::kPlaying && shown_ > 0 && UndoTurn() != shown_;
}

bool TurnFlow::CanRedo() const {
  return !Busy() && phase_ == GamePhase::kPlaying && shown_ < moves_.size();
}

bool TurnFlow::Undo() {
  if (!CanUndo()) return false;
  const std::size_t turn = UndoTurn();
  if (turns_.size() == moves_.size()) turns_.push_back({position_, depth_});
  Restore(turn);
  return true;
}

bool TurnFlow::Redo() {
  if (!CanRedo()) return false;
  std::size_t turn = shown_ + 1;
  while (turn < moves_.size() && !IsHuman(turns_[turn].position.SideToMove())) ++turn;
  Restore(turn);
  return true;
}

void TurnFlow::Restore(std::size_t turn) {
  Tell(&GameListener::InputTaken);
  position_ = turns_[turn].position;
  depth_ = turns_[turn].depth;
  shown_ = turn;
  Tell(&GameListener::PositionRestored);
  Tell(&GameListener::HistoryChanged);
  AwaitInput();
}

std::vector<Cell> TurnFlow::MovesShown() const {
  return {moves_.begin(), moves_.begin() + static_cast<std::ptrdiff_t>(shown_)};
}

std::vector<MoveResult> TurnFlow::LastTurnMoves() const {
  if (shown_ == 0) return {};
  std::size_t first = shown_ - 1;
  while (first > 0 && !IsHuman(turns_[first].position.SideToMove())) --first;
  return MovesPlayed(first, shown_);
}

std::vector<MoveResult> TurnFlow::MovesPlayed(std::size_t first, std::size_t last) const {
  std::vector<MoveResult> moves;
  for (std::size_t k = first; k < std::min(last, moves_.size()); ++k) {
    Position before = turns_[k].position;
    moves.push_back(before.Play(moves_[k]));
  }
  return moves;
}

int TurnFlow::FirstPlayer() const {
  return turns_.empty() ? position_.SideToMove() : turns_.front().position.SideToMove();
}

void TurnFlow::Click(std::optional<Cell> cell) {
  if (activity_ == Activity::kShowingMove && IsHuman(shownMove_->player))
    waitingClicks_.push_back(cell);
  if (Busy()) return;
  Tell(&GameListener::InputTaken);
  if (phase_ != GamePhase::kPlaying) {
    AwaitInput();
    return;
  }
  if (cell && MayPlay(*cell)) {
    ShowMove(Play(*cell));
    return;
  }
  Tell(&GameListener::CountsChanged);
  RunChecks();
}

bool TurnFlow::CanSuggest() const {
  return !Busy() && !suggesting_ && phase_ == GamePhase::kPlaying &&
         IsHuman(position_.SideToMove()) && position_.CanMove(position_.SideToMove());
}

// The search the engine's "think" makes at the level: the same cell for
// the same position, also where the computer has grown its own depth.
bool TurnFlow::SuggestMove() {
  if (!CanSuggest()) return false;
  suggesting_ = position_;
  auto choice = std::make_shared<Cell>();
  SearchControl control;
  control.stop = stop_.get();
  platform_.RunInBackground([position = position_, depth = ScheduleDepth(level_, position_.Discs()),
                             control, choice] { *choice = Think(position, depth, control); },
                            [this, alive = std::weak_ptr<bool>(alive_), choice] {
                              if (!alive.expired()) SuggestionFound(*choice);
                            });
  return true;
}

void TurnFlow::SuggestionFound(Cell cell) {
  const bool current = suggesting_ == position_ && !Busy() && phase_ == GamePhase::kPlaying;
  suggesting_.reset();
  if (current) Tell(&GameListener::MoveSuggested, cell);
}

void TurnFlow::ClickLater(std::optional<Cell> cell) {
  activity_ = Activity::kWaitingToStart;
  platform_.Post([this, cell, alive = std::weak_ptr<bool>(alive_)] {
    if (alive.expired()) return;
    activity_ = Activity::kIdle;
    Click(cell);
  });
}

// With the animation on, the ripple's steps come one timer tick apart.
void TurnFlow::ShowMove(const MoveResult& move) {
  activity_ = Activity::kShowingMove;
  shownMove_ = move;
  Tell(&GameListener::MoveMade, move);
  rippleStepsLeft_ = animated_ ? RipplePasses(move) : 0;
  if (rippleStepsLeft_ == 0) {
    MoveShown();
    return;
  }
  rippleTimer_->Start(kRipplePassMs);
}

void TurnFlow::RippleStep() {
  if (activity_ != Activity::kShowingMove) return;
  Tell(&GameListener::RippleStep);
  if (--rippleStepsLeft_ > 0) return;
  rippleTimer_->Stop();
  MoveShown();
}

void TurnFlow::MoveShown() {
  activity_ = Activity::kIdle;
  Tell(&GameListener::MoveShown, *shownMove_);
  Tell(&GameListener::CountsChanged);
  RunChecks();
}

// A decided game and a pass each wait for their box; otherwise a human
// waits for input and the computer begins its move.
void TurnFlow::RunChecks() {
  const Outcome outcome = Judge(position_);
  if (outcome.Over()) {
    Decide(outcome);
    return;
  }
  if (outcome.mustPass) {
    Ask({Question::Kind::kPass, position_.SideToMove()});
    return;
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
  Tell(&GameListener::InputAwaited);
  if (waitingClicks_.empty()) return;
  const std::optional<Cell> next = waitingClicks_.front();
  waitingClicks_.pop_front();
  ClickLater(next);
}

// A win asks for a new game; a draw starts one once told. A full board
// with equal counts is told once, though it is also a board where nobody
// can move.
void TurnFlow::Decide(const Outcome& outcome) {
  Tell(&GameListener::GameOver, outcome);
  if (outcome.winner != 0)
    Ask({Question::Kind::kNewGame, outcome.winner});
  else
    Ask({Question::Kind::kDraw});
}

// Clicks made before the computer's reply would act on a board the player
// has not yet seen: they are dropped.
void TurnFlow::BeginComputerTurn() {
  waitingClicks_.clear();
  activity_ = Activity::kThinking;
  depth_ = ScheduleDepth(depth_, position_.Discs());
  progressTotal_ = progressShown_ ? CountProgress(position_) : 0;
  progressDone_ = 0;
  choice_.reset();
  thinkTimeElapsed_ = false;
  Tell(&GameListener::ThinkingStarted);
  thinkTimer_->Start(kMinThinkMs);
  // The runtime's generator is asked only for an opening, as it always was.
  StartSearch(position_.Discs() == kOpeningDiscs ? platform_.RandomNumber() : 0);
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
        if (!alive.expired())
          Tell(&GameListener::ThinkingProgress, progressDone_++, progressTotal_);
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
  Tell(&GameListener::SearchFinished);
  choice_ = choice;
  if (thinkTimeElapsed_) FinishComputerTurn();
}

void TurnFlow::ThinkTimeElapsed() {
  if (activity_ != Activity::kThinking) return;
  thinkTimer_->Stop();
  thinkTimeElapsed_ = true;
  if (choice_) FinishComputerTurn();
}

// The computer moves only where it can, so its move always places a disc;
// the turn passes on whatever it did.
void TurnFlow::FinishComputerTurn() {
  Tell(&GameListener::ThinkingFinished);
  const MoveResult move = Play(*choice_);
  activity_ = Activity::kIdle;
  if (move.Placed()) {
    ShowMove(move);
    return;
  }
  position_.Pass();
  Tell(&GameListener::CountsChanged);
  RunChecks();
}

}  // namespace soribe
