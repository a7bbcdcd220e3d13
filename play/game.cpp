#include "play/game.h"

#include "game/computer.h"
#include "game/outcome.h"
#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "render/layout.h"
#include "res/messages.h"
#include "settings/settings_file.h"

namespace soribe {
namespace {

const char* SaveFailure(FileError why) {
  switch (why) {
    case FileError::kReadOnly:
      return kMsgSaveFailedReadOnly;
    case FileError::kNotAFile:
      return kMsgSaveFailedNotAFile;
    case FileError::kDenied:
      return kMsgSaveFailedDenied;
    case FileError::kNoFolder:
      return kMsgSaveFailedNoFolder;
    case FileError::kDiskFull:
      return kMsgSaveFailedDiskFull;
    case FileError::kOther:
      break;
  }
  return kMsgSaveFailed;
}

}  // namespace

Game::Game(Platform& platform)
    : platform_(platform),
      flow_(platform),
      presenter_(platform, flow_, settings_),
      questions_(platform, flow_) {
  bool saveFailed = false;
  const SettingValues values = LoadSettingsFile(platform_, &saveFailed);
  if (saveFailed) ReportSaveFailure();
  ApplySettings(values);
}

void Game::ApplySettings(const SettingValues& values) {
  flow_.SetLevel(values[kLevel]);
  FromSettingValues(values, settings_);
  PaceFlow();
}

// The flow paces the game by the settings that change its pace.
void Game::PaceFlow() {
  flow_.SetProgressShown(settings_.showProgress == 1);
  flow_.SetAnimated(settings_.animation == 1);
}

void Game::SaveSettings() {
  if (!SaveSettingsFile(platform_, ToSettingValues(flow_.level(), settings_))) ReportSaveFailure();
}

// Said once a run: a folder or file that cannot be written stays so, and a
// message at every options change would only repeat it.
void Game::ReportSaveFailure() {
  if (saveFailureShown_) return;
  saveFailureShown_ = true;
  platform_.ShowMessage(kMsgSaveFailed, MessageButtons::kOk);
}

void Game::Click(Point point) { flow_.Click(layout::CellAt(point)); }

// A record's bytes: one more than a record may have, so that a longer file
// reads as too large. A record without a level leaves the player's own.
bool Game::OpenGame(const std::string& file) {
  if (flow_.Busy()) return false;
  const auto bytes = platform_.ReadFile(file, kMaxRecordBytes + 1);
  SavedGame saved;
  const char* error =
      bytes ? ReadSavedGame({reinterpret_cast<const char*>(bytes->data()), bytes->size()}, saved)
            : kMsgOpenFailed;
  if (error) {
    platform_.ShowMessage(error, MessageButtons::kOk);
    return false;
  }
  flow_.SetTwoPlayer(!saved.record.OnePlayer());
  if (saved.record.level) flow_.SetLevel(*saved.record.level);
  flow_.Resume(saved.game);
  return true;
}

bool Game::SaveGame(const std::string& file) {
  if (flow_.phase() != GamePhase::kPlaying) return false;
  const std::string text = WriteGameRecord(RecordOf(flow_));
  if (platform_.WriteFile(file, {text.begin(), text.end()})) return true;
  platform_.ShowMessage(SaveFailure(platform_.LastWriteError()), MessageButtons::kOk);
  return false;
}

// Each No to the restart question opens the same dialog again, with the
// current level and the other choices as just applied.
void Game::EditOnePlayerOptions() {
  if (flow_.Busy()) return;
  OnePlayerOptionsDialog dlg;
  // Also when the dialog is cancelled: an endgame deepening of the search
  // starts again from the level.
  flow_.ResetDepth();
  dlg.FromSettings(settings_);
  do {
    dlg.SetLevelIndex(flow_.depth() - 1);
    if (platform_.RunDialog(dlg) != StandardButton::kOk) return;
    dlg.ToSettings(settings_);
    PaceFlow();
  } while (!ApplyOnePlayerOptions(dlg.LevelIndex() + 1));
}

bool Game::ApplyOnePlayerOptions(int newLevel) {
  presenter_.ShowNewOptions();
  const bool gameUnderWay =
      flow_.position().Discs() != kOpeningDiscs && flow_.phase() != GamePhase::kNone;
  if (gameUnderWay && newLevel != flow_.depth()) {
    if (platform_.ShowMessage(kMsgLevelChanged, MessageButtons::kYesNo) != StandardButton::kYes) {
      SaveSettings();
      return false;
    }
    flow_.SetLevel(newLevel);
    flow_.Restart();
    SaveSettings();
    return true;
  }
  flow_.SetLevel(newLevel);
  SaveSettings();
  return true;
}

void Game::EditTwoPlayerOptions() {
  if (flow_.Busy()) return;
  TwoPlayerOptionsDialog dlg;
  dlg.FromSettings(settings_);
  if (platform_.RunDialog(dlg) != StandardButton::kOk) return;
  dlg.ToSettings(settings_);
  PaceFlow();
  // The sprites first: a message about the save lets the board repaint.
  presenter_.ShowNewStyles();
  SaveSettings();
}

}  // namespace soribe
