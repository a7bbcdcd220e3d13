#include "play/board_view.h"

#include "game/computer.h"
#include "game/outcome.h"
#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "render/flip_animation.h"
#include "render/layout.h"
#include "res/messages.h"
#include "settings/settings_file.h"

namespace soribe {

BoardView::BoardView(Platform& platform)
    : platform_(platform),
      flow_(platform, *this),
      painter_(platform, flow_.position(), flow_.phase(), settings_) {
  LoadSettings();
}

void BoardView::LoadSettings() {
  bool saveFailed = false;
  const SettingValues values = LoadSettingsFile(platform_, &saveFailed);
  if (saveFailed) ReportSaveFailure();
  flow_.SetLevel(values[kLevel]);
  FromSettingValues(values, settings_);
}

void BoardView::SaveSettings() {
  if (!SaveSettingsFile(platform_, ToSettingValues(flow_.level(), settings_))) ReportSaveFailure();
}

// Said once a run: a folder or file that cannot be written stays so, and a
// message at every options change would only repeat it.
void BoardView::ReportSaveFailure() {
  if (saveFailureShown_) return;
  saveFailureShown_ = true;
  platform_.MessageBox(kMsgSaveFailed, MessageButtons::kOk);
}

void BoardView::Paint() { painter_.OnPaint(); }

void BoardView::Click(Point point) { flow_.Click(layout::CellAt(point)); }

void BoardView::TimerTick(int timerId) {
  switch (timerId) {
    case kHintTimer:
      HintTick();
      break;
    case kThinkTimer:
      flow_.ThinkTimeElapsed();
      break;
    case kRippleTimer:
      RipplePass();
      break;
    default:
      break;
  }
}

void BoardView::HintTick() {
  hints_.Tick(painter_, flow_.position(), flow_.TwoPlayer(), settings_);
}

// While the computer thinks or a move is shown the markers stay off; the
// flow asks again when it waits for input.
void BoardView::ArmHintTimer() {
  if (settings_.hints && !flow_.Busy()) platform_.SetTimer(kHintTimer, kHintPeriodMs);
}

void BoardView::HideHints() {
  if (settings_.hints)
    StopHints();
  else
    platform_.KillTimer(kHintTimer);
}

// Also when hints were just turned off: markers left on the board go.
void BoardView::StopHints() {
  if (hints_.OnBoard()) HintTick();
  platform_.KillTimer(kHintTimer);
}

// With animation on, the ripple's passes come one timer tick apart.
void BoardView::MoveMade(const MoveResult& move) {
  painter_.DrawMoveStart(move);
  if (!settings_.animation || move.flips.empty()) {
    FinishMove(move);
    return;
  }
  ripple_.emplace(move);
  platform_.SetTimer(kRippleTimer, kRipplePassMs);
}

void BoardView::RipplePass() {
  if (!ripple_) return;
  if (ripple_->DrawNextPass(painter_)) return;
  platform_.KillTimer(kRippleTimer);
  const MoveResult move = ripple_->move();
  ripple_.reset();
  FinishMove(move);
}

// Told before the flow goes on: a pass or the end it finds opens a message
// box that would hold the news back.
void BoardView::FinishMove(const MoveResult& move) {
  painter_.DrawMoveEnd(move);
  Tell({.kind = Announcement::Kind::kMove,
        .player = move.player,
        .cell = move.placed,
        .turned = static_cast<int>(move.flips.size())});
  flow_.MoveShown();
}

void BoardView::Tell(Announcement announcement) {
  if (!announcer_) return;
  const Position& position = flow_.position();
  // A side that must pass is not told it is its turn: the pass follows.
  const Outcome outcome = Judge(position);
  if (!outcome.Over())
    announcement.toMove =
        outcome.mustPass ? Opponent(position.SideToMove()) : position.SideToMove();
  announcement.count1 = position.Count(kPlayer1);
  announcement.count2 = position.Count(kPlayer2);
  announcer_->Announce(announcement);
}

void BoardView::PositionRestored() {
  painter_.DrawBoard();
  Tell({.kind = Announcement::Kind::kRestored,
        .turned = static_cast<int>(flow_.MovesShown().size())});
}

void BoardView::MustPass(int player) {
  platform_.MessageBox(PassMessage(flow_.TwoPlayer(), player), MessageButtons::kOk);
}

void BoardView::TurnPassed() {
  painter_.DrawTurnIndicator();
  painter_.DrawScores();
  Tell({.kind = Announcement::Kind::kPass, .player = Opponent(flow_.position().SideToMove())});
}

void BoardView::ThinkingStarted() {
  if (ProgressShown()) painter_.DrawProgressStrip(false);
  platform_.BeginWaitCursor();
}

void BoardView::ThinkingProgress(int done, int total) { painter_.DrawProgressStep(done, total); }

void BoardView::SearchFinished() {
  if (ProgressShown()) painter_.DrawProgressStrip(true);
}

void BoardView::ThinkingFinished() {
  platform_.EndWaitCursor();
  if (ProgressShown()) painter_.DrawProgressStrip(false);
}

bool BoardView::AskNewGame(int winner) {
  Tell({.kind = Announcement::Kind::kResult, .player = winner});
  return platform_.MessageBox(WinAnnouncement(flow_.TwoPlayer(), winner), MessageButtons::kYesNo) ==
         StandardButton::kYes;
}

void BoardView::AnnounceDraw() {
  Tell({.kind = Announcement::Kind::kResult, .player = 0});
  platform_.MessageBox(kMsgDraw, MessageButtons::kOk);
}

// Start commands, like options commands, wait while the computer thinks or
// a move is shown.
void BoardView::StartOnePlayerGame() {
  if (flow_.Busy()) return;
  flow_.SetTwoPlayer(false);
  StartGame();
}

void BoardView::StartTwoPlayerGame() {
  if (flow_.Busy()) return;
  flow_.SetTwoPlayer(true);
  StartGame();
}

// No markers blink while the questions are open: in the colour of the
// player to move they would read as the answer to "who begins".
bool BoardView::StartGame() {
  HideHints();
  if (flow_.phase() == GamePhase::kPlaying &&
      platform_.MessageBox(kMsgStartOver, MessageButtons::kYesNo) == StandardButton::kNo) {
    ArmHintTimer();  // the game goes on as it was
    return false;
  }
  flow_.NewGame();
  if (onNewGame_) onNewGame_();
  flow_.SetPhase(GamePhase::kPlaying);
  painter_.DrawBoard();
  if (platform_.MessageBox(FirstMoveQuestion(flow_.TwoPlayer()), MessageButtons::kYesNo) ==
      StandardButton::kNo) {
    flow_.SetSideToMove(kPlayer2);
    painter_.DrawBoard();
    // A click outside the board: the computer opens in one-player mode.
    flow_.ClickOutsideLater();
    return true;
  }
  flow_.SetSideToMove(kPlayer1);
  painter_.DrawTurnIndicator();  // the board was drawn for the player before
  ArmHintTimer();
  return true;
}

void BoardView::RestartGame() {
  flow_.NewGame();
  flow_.SetPhase(GamePhase::kSetup);
  StartGame();
  flow_.SetPhase(GamePhase::kPlaying);
  painter_.DrawBoard();
  ArmHintTimer();
}

// A record's bytes: one more than a record may have, so that a longer file
// reads as too large.
bool BoardView::OpenGame(const std::string& file) {
  if (flow_.Busy()) return false;
  const auto bytes = platform_.ReadFile(file, kMaxRecordBytes + 1);
  SavedGame saved;
  const char* error =
      bytes ? ReadSavedGame({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, saved)
            : kMsgOpenFailed;
  if (error) {
    platform_.MessageBox(error, MessageButtons::kOk);
    return false;
  }
  GoOnWith(saved);
  return true;
}

// A record without a level leaves the player's own.
void BoardView::GoOnWith(const SavedGame& saved) {
  HideHints();
  flow_.SetTwoPlayer(!saved.record.OnePlayer());
  if (saved.record.level) flow_.SetLevel(*saved.record.level);
  flow_.Resume(saved.game);
  painter_.DrawBoard();
  const Position& position = flow_.position();
  if (!flow_.IsHuman(position.SideToMove()) && !Judge(position).Over()) {
    flow_.ClickOutsideLater();  // the computer's turn
    return;
  }
  ArmHintTimer();
}

bool BoardView::SaveGame(const std::string& file) {
  if (flow_.phase() != GamePhase::kPlaying) return false;
  const std::string text = WriteGameRecord(RecordOf(flow_));
  if (platform_.WriteFile(file, {text.begin(), text.end()})) return true;
  platform_.MessageBox(kMsgSaveFailed, MessageButtons::kOk);
  return false;
}

// Each No to the restart question opens the same dialog again, with the
// current level and the other choices as just applied.
void BoardView::EditOnePlayerOptions() {
  if (flow_.Busy()) return;
  OnePlayerOptionsDialog dlg;
  // Also when the dialog is cancelled: an endgame deepening of the search
  // starts again from the level.
  flow_.ResetDepth();
  dlg.FromSettings(settings_);
  do {
    dlg.SetLevelIndex(flow_.depth() - 1);
    if (platform_.DoModal(dlg) != StandardButton::kOk) return;
    dlg.ToSettings(settings_);
  } while (!ApplyOnePlayerOptions(dlg.LevelIndex() + 1));
}

bool BoardView::ApplyOnePlayerOptions(int newLevel) {
  painter_.PrepareSprites();
  if (flow_.phase() == GamePhase::kPlaying) painter_.ShowProgressSetting();
  if (settings_.hints)
    platform_.SetTimer(kHintTimer, kHintPeriodMs);
  else
    StopHints();
  const bool gameUnderWay =
      flow_.position().Discs() != kOpeningDiscs && flow_.phase() != GamePhase::kNone;
  if (gameUnderWay && newLevel != flow_.depth()) {
    if (platform_.MessageBox(kMsgLevelChanged, MessageButtons::kYesNo) != StandardButton::kYes) {
      SaveSettings();
      return false;
    }
    flow_.SetLevel(newLevel);
    RestartGame();
    SaveSettings();
    return true;
  }
  flow_.SetLevel(newLevel);
  SaveSettings();
  return true;
}

void BoardView::EditTwoPlayerOptions() {
  if (flow_.Busy()) return;
  TwoPlayerOptionsDialog dlg;
  dlg.FromSettings(settings_);
  if (platform_.DoModal(dlg) != StandardButton::kOk) return;
  dlg.ToSettings(settings_);
  // The sprites first: a message about the save lets the board repaint.
  painter_.PrepareSprites();
  SaveSettings();
}

}  // namespace soribe
