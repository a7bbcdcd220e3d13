// The game on the headless platform whose options dialogs are the real Qt
// dialogs, driven by scripts, with every write of "Set.ini" recorded.
// Timers tick on the platform's fake clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/headless_platform.h"
#include "play/game.h"
#include "render/layout.h"
#include "settings/settings_file.h"
#include "tests/support/board_points.h"
#include "tests/support/board_rows.h"
#include "tests/support/dialog_driver.h"

namespace soribe::testing {

class RecordingPlatform : public HeadlessPlatform {
 public:
  bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) override {
    writes.push_back(bytes);
    return HeadlessPlatform::WriteFile(name, bytes);
  }
  std::vector<std::vector<std::uint8_t>> writes;
};

// Level 3, progress, animation and hints on, player 1 green, player 2
// yellow, board style 2, both players' hints on.
inline constexpr SettingValues kStartSettings = {3, 1, 1, 1, 3, 2, 2, 1, 1};

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override { StartWith(kStartSettings); }

  // A fresh view that loads these settings from "Set.ini"; the old one
  // goes first, as its timers belong to the old platform.
  void StartWith(const SettingValues& values) {
    view_.reset();
    platform_ = std::make_unique<RecordingPlatform>();
    platform_->Files()[kSettingsFile] = EncodeSettings(values);
    platform_->SetDialogHandler([this](DialogModel& model) { return dialogs_.Run(model); });
    view_ = std::make_unique<Game>(*platform_);
    view_->Paint();
  }

  // A game where player 1 has made the first move (and in one-player mode
  // the computer has replied).
  void StartGameAndMove(void (Game::*start)() = &Game::StartOnePlayerGame) {
    platform_->QueueAnswer(StandardButton::kYes);  // player 1 begins
    (view_.get()->*start)();
    platform_->RunUntilSettled();
    const Cell cell = position().LegalCells()[0];
    view_->Click(CellCentre(cell.x, cell.y));
    platform_->RunUntilSettled();
    ASSERT_GT(position().Discs(), 4);
  }

  // The computer replies in a position near the end of a one-player game,
  // where its search grows deeper than the level.
  void GrowDepth() {
    const Rows nearTheEnd = {"22222222", "22222222", "22222222", "11111111",
                             "11111111", "11111111", "1.......", "........"};
    view_->PlayFrom(FromRows(nearTheEnd, kPlayer2));
    view_->Click(Point{0, 0});
    platform_->RunUntilSettled();
    ASSERT_GT(flow().depth(), flow().level());
  }

  const TurnFlow& flow() const { return view_->flow(); }
  const Position& position() const { return view_->flow().position(); }
  const Settings& settings() const { return view_->settings(); }
  std::vector<std::uint8_t> SettingsFile() { return platform_->Files()[kSettingsFile]; }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : platform_->MessageBoxes()) texts.push_back(box.text);
    return texts;
  }

  std::unique_ptr<RecordingPlatform> platform_;
  std::unique_ptr<Game> view_;
  DialogDriver dialogs_;
};

}  // namespace soribe::testing
