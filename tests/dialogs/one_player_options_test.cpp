// The one-player options command: what OK, Cancel and a change of level do
// to the settings, the file, the game, the progress strip and the hints.
#include <gtest/gtest.h>

#include "options/one_player_options_dialog.h"
#include "res/dialog_templates.h"
#include "tests/support/message_texts.h"
#include "tests/support/options_fixture.h"

namespace soribe::testing {
namespace {

using CancelAction = void (*)(QtDialog&);

// Changes every control of the dialog.
void ChangeEverything(QtDialog& dlg) {
  // From the start styles (board 2, disc types 3 and 2) these clicks give player 1 type 0, player
  // 2 type 1 and the board style 3. The boxes start checked and the level is 3, so a command that
  // kept any of these choices would show in the comparison.
  ClickLeftArrow(dlg, kPlayer1StepperId);
  ClickRightArrow(dlg, kPlayer2StepperId);
  ClickLeftArrow(dlg, kBoardStepperId);
  SetChecked(dlg, kAnimationCheckBoxId, false);
  SetChecked(dlg, kHintsCheckBoxId, false);
  SetChecked(dlg, kShowProgressCheckBoxId, false);
  SetChecked(dlg, kLevel5ButtonId, true);
}

// One sample point inside the progress strip. It reads black while no strip is painted and (0, 29,
// 57) once it is.
Rgb StripPixel(HeadlessPlatform& platform) { return platform.Window().GetPixel(210, 60); }

// The parameter is the way out of the dialog, so one test body covers the button, the key and the
// close box.
class CancelTest : public OptionsTest, public ::testing::WithParamInterface<CancelAction> {};

// Only the search depth goes back to the level, even when cancelled.
TEST_P(CancelTest, ChangesNothingButTheDepth) {
  StartGameAndMove();
  // The depth must differ from level 3 beforehand, or the later check for depth 3 would prove
  // nothing.
  GrowDepth();
  // The level is held by the flow and the rest by the settings, so both go into one value that can
  // be compared as a whole.
  const SettingValues before = ToSettingValues(flow().level(), settings());
  const auto file = SettingsFile();
  const size_t boxes = platform_->MessageBoxes().size();
  const size_t timerCalls = platform_->TimerLog().size();
  // The script is only queued here and runs once the command opens the dialog. The function
  // pointer is captured by value for that later call.
  dialogs_.Then([cancel = GetParam()](QtDialog& dlg) {
    ChangeEverything(dlg);
    cancel(dlg);
  });
  view_->EditOnePlayerOptions();

  EXPECT_EQ(ToSettingValues(flow().level(), settings()), before);
  EXPECT_EQ(flow().depth(), 3);
  EXPECT_EQ(SettingsFile(), file);
  // Stricter than comparing the file: even rewriting the same contents would fail here.
  EXPECT_TRUE(platform_->writes.empty());
  EXPECT_EQ(platform_->MessageBoxes().size(), boxes);
  // Cancel must neither stop the hint timer nor start it again, though the hints box was unchecked
  // in the dialog.
  EXPECT_EQ(platform_->TimerLog().size(), timerCalls);
}

// Function pointers make poor test names, so the generator maps them to words. Another way out
// added to the values needs its own branch, or it would also be called "close_box" and clash.
INSTANTIATE_TEST_SUITE_P(Ways, CancelTest, ::testing::Values(&ClickCancel, &PressEscape, &CloseBox),
                         [](const auto& test) -> std::string {
                           if (test.param == &ClickCancel) return "cancel_button";
                           if (test.param == &PressEscape) return "escape_key";
                           return "close_box";
                         });

// Options and styles during a game: no question, the game goes on, and the
// choices are in force and saved.
TEST_F(OptionsTest, OptionsChangedDuringAGameAskNothing) {
  StartGameAndMove();
  const int discs = position().Discs();
  // Starting the game may already have shown boxes, so only the growth from here on counts.
  const size_t boxes = platform_->MessageBoxes().size();
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kAnimationCheckBoxId, false);
    SetChecked(dlg, kShowProgressCheckBoxId, false);
    ClickLeftArrow(dlg, kBoardStepperId);
    // Player 2 steps from 2 past 3, which player 1 holds, and wraps to 0. The board goes from 2 to
    // 3.
    ClickLeftArrow(dlg, kPlayer2StepperId);
    PressEnter(dlg);
  });
  view_->EditOnePlayerOptions();

  EXPECT_EQ(platform_->MessageBoxes().size(), boxes);
  EXPECT_EQ(position().Discs(), discs);
  EXPECT_EQ(flow().phase(), GamePhase::kPlaying);
  EXPECT_EQ(settings().animation, 0);
  EXPECT_EQ(settings().styles[0], 3);
  EXPECT_EQ(settings().styles[2], 0);
  ASSERT_EQ(platform_->writes.size(), 1u);
  // The order is level, progress, animation, hints, player 1's type, player 2's type, board style;
  // the last two values stay as they were. Progress comes before animation here, so the two zeros
  // are easily mixed up.
  EXPECT_EQ(SettingsFile(), EncodeSettings({3, 0, 0, 1, 3, 0, 3, 1, 1}));
  EXPECT_EQ(StripPixel(*platform_), MakeRgb(0, 0, 0));
  // The sprites carry the new board style at once: the composite tile of
  // player 1 stands on tile 3.
  const Surface& tiles = view_->presenter().painter().sprites().tiles;
  // Tile n starts at x = 59 * n. Comparing the top left pixels of tiles 10 and 3 is enough to see
  // which board lies under the disc.
  EXPECT_EQ(tiles.GetPixel(59 * 10, 0), tiles.GetPixel(59 * 3, 0));
}

TEST_F(OptionsTest, ProgressOnRepaintsTheStripDuringAGame) {
  // The second value, 0, starts the game with progress off, so the strip can only come from the
  // dialog.
  StartWith({3, 0, 1, 1, 3, 2, 2, 1, 1});
  StartGameAndMove();
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kShowProgressCheckBoxId, true);
    ClickOk(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(StripPixel(*platform_), MakeRgb(0, 29, 57));
  // A second point well to the right, so that a strip painted only in part fails.
  EXPECT_EQ(platform_->Window().GetPixel(319, 68), MakeRgb(0, 29, 57));
}

// Progress is on in the start settings, so it is the lack of a game that keeps the strip away when
// OK applies them.
TEST_F(OptionsTest, NoStripOutsideAGame) {
  dialogs_.Then([](QtDialog& dlg) { ClickOk(dlg); });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(StripPixel(*platform_), MakeRgb(0, 0, 0));
}

TEST_F(OptionsTest, HintsOffEraseTheMarkersAndStopTheTimer) {
  StartGameAndMove();
  // Taken after the move but before the first tick, this is the exact picture that erasing the
  // markers must bring back.
  const Surface withoutMarkers = platform_->Window();
  platform_->FireTimer(kHintTimer);  // the markers show
  // Without visible markers the comparison after OK would pass even if nothing were erased.
  ASSERT_NE(platform_->Window(), withoutMarkers);
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kHintsCheckBoxId, false);
    ClickOk(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(platform_->Window(), withoutMarkers);
  EXPECT_EQ(view_->presenter().HintsOnBoard(), false);
  EXPECT_FALSE(platform_->TimerArmed(kHintTimer));
  // The last timer call has to be the stop, so nothing armed the timer again after it.
  EXPECT_EQ(platform_->TimerLog().back(), (HeadlessPlatform::TimerCall{false, kHintTimer, 0}));
}

// Between two ticks nothing is on the board to erase: no tick runs, so no
// markers are drawn that no later tick would take away.
TEST_F(OptionsTest, HintsOffBetweenTicksDrawNoMarkers) {
  StartGameAndMove();
  platform_->FireTimer(kHintTimer);
  // The first tick draws the markers and the second takes them away, which leaves the board
  // between two ticks with the timer still running.
  platform_->FireTimer(kHintTimer);
  ASSERT_EQ(view_->presenter().HintsOnBoard(), false);
  const Surface withoutMarkers = platform_->Window();
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kHintsCheckBoxId, false);
    ClickOk(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(platform_->Window(), withoutMarkers);
  EXPECT_EQ(view_->presenter().HintsOnBoard(), false);
  EXPECT_FALSE(platform_->TimerArmed(kHintTimer));
}

TEST_F(OptionsTest, HintsOnRestartTheTimer) {
  // The fourth value, 0, starts with hints off. No game is begun, so the timer must start from the
  // option alone.
  StartWith({3, 1, 1, 0, 3, 2, 2, 1, 1});
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kHintsCheckBoxId, true);
    ClickOk(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(platform_->TimerLog().back(), (HeadlessPlatform::TimerCall{true, kHintTimer, 500}));
  EXPECT_EQ(SettingsFile(), EncodeSettings({3, 1, 1, 1, 3, 2, 2, 1, 1}));
}

// No keeps the level but saves the other choices and opens the same dialog
// again; Yes then takes the level and starts over.
TEST_F(OptionsTest, LevelChangeDuringAGameNoThenYes) {
  StartGameAndMove();
  // Answers are used in the order queued: No to the first OK, Yes to the second, then Yes to the
  // question of who begins.
  platform_->QueueAnswer(StandardButton::kNo);
  platform_->QueueAnswer(StandardButton::kYes);
  platform_->QueueAnswer(StandardButton::kYes);  // player 1 begins the new game
  const size_t boxes = platform_->MessageBoxes().size();
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kLevel5ButtonId, true);
    SetChecked(dlg, kAnimationCheckBoxId, false);
    ClickOk(dlg);
  });
  // This script serves the reopened dialog. It must be queued before the command runs, because the
  // dialog comes back within the same call.
  dialogs_.Then([this](QtDialog& dlg) {
    EXPECT_TRUE(IsChecked(dlg, kLevel3ButtonId)) << "the current level again";
    EXPECT_FALSE(IsChecked(dlg, kAnimationCheckBoxId)) << "the choice just applied";
    EXPECT_EQ(flow().level(), 3);
    SetChecked(dlg, kLevel5ButtonId, true);
    ClickOk(dlg);
  });
  view_->EditOnePlayerOptions();
  platform_->RunUntilSettled();

  ASSERT_EQ(dialogs_.Opened().size(), 2u);
  // The same pointer twice shows that the dialog was reopened, not built anew.
  EXPECT_EQ(dialogs_.Opened()[0], dialogs_.Opened()[1]) << "one dialog object";
  EXPECT_TRUE(dialogs_.AllScriptsRun());
  const std::vector<std::string> texts = MessageTexts();
  const std::vector<std::string> asked(texts.begin() + boxes, texts.end());
  EXPECT_EQ(asked, (std::vector<std::string>{shown::kLevelChanged, shown::kLevelChanged,
                                             shown::kYouMoveFirst}));
  ASSERT_EQ(platform_->writes.size(), 2u);
  // The first write comes from No: animation is already 0 but the level is still 3. The second,
  // after Yes, differs only in the level, 5.
  EXPECT_EQ(platform_->writes[0], EncodeSettings({3, 1, 0, 1, 3, 2, 2, 1, 1}));
  EXPECT_EQ(platform_->writes[1], EncodeSettings({5, 1, 0, 1, 3, 2, 2, 1, 1}));
  EXPECT_EQ(flow().level(), 5);
  EXPECT_EQ(flow().depth(), 5);
  // Four discs are the opening position, so the game with a move made is gone.
  EXPECT_EQ(position().Discs(), 4);
  EXPECT_EQ(flow().phase(), GamePhase::kPlaying);
  EXPECT_EQ(position().SideToMove(), 1);
  EXPECT_TRUE(platform_->TimerArmed(kHintTimer));
}

TEST_F(OptionsTest, LevelChangeNoThenCancelKeepsTheLevelAndTheOtherChoices) {
  StartGameAndMove();
  const int discs = position().Discs();
  // One answer is enough, since cancelling the reopened dialog asks nothing.
  platform_->QueueAnswer(StandardButton::kNo);
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kLevel1ButtonId, true);
    ClickLeftArrow(dlg, kBoardStepperId);
    ClickOk(dlg);
  });
  dialogs_.Then([](QtDialog& dlg) { ClickCancel(dlg); });
  view_->EditOnePlayerOptions();

  EXPECT_EQ(flow().level(), 3);
  EXPECT_EQ(position().Discs(), discs);
  // The board step from 2 to 3 was applied with No, and the later Cancel does not take it back.
  EXPECT_EQ(settings().styles[0], 3);
  // A single write, made with No; Cancel adds none.
  ASSERT_EQ(platform_->writes.size(), 1u);
  EXPECT_EQ(SettingsFile(), EncodeSettings({3, 1, 1, 1, 3, 2, 3, 1, 1}));
}

// Two-player games are asked too, and Yes starts a two-player game.
TEST_F(OptionsTest, LevelChangeDuringATwoPlayerGameRestartsIt) {
  StartGameAndMove(&Game::StartTwoPlayerGame);
  // The first Yes accepts the restart, the second answers the question of who begins.
  platform_->QueueAnswer(StandardButton::kYes);
  platform_->QueueAnswer(StandardButton::kYes);
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kLevel2ButtonId, true);
    ClickOk(dlg);
  });
  view_->EditOnePlayerOptions();
  platform_->RunUntilSettled();
  const auto texts = MessageTexts();
  // Guards the index below: size() is unsigned, so size() - 2 would wrap around with fewer than
  // two texts.
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[texts.size() - 2], shown::kLevelChanged);
  EXPECT_EQ(texts.back(), shown::kPlayer1MovesFirst);
  EXPECT_EQ(flow().IsHuman(kPlayer2), true);
  EXPECT_EQ(position().Discs(), 4);
  EXPECT_EQ(flow().level(), 2);
}

// Before the first move of a game, or before any game, the new level simply
// applies.
class QuietLevelChange : public OptionsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(QuietLevelChange, AppliesAtOnce) {
  const bool gameStarted = GetParam();
  if (gameStarted) {
    // Answers who begins. The game is then left without a move, so there is nothing to lose and
    // the level change must not ask.
    platform_->QueueAnswer(StandardButton::kYes);
    view_->StartOnePlayerGame();
    platform_->RunUntilSettled();
  }
  const size_t boxes = platform_->MessageBoxes().size();
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kLevel1ButtonId, true);
    ClickOk(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(platform_->MessageBoxes().size(), boxes);
  EXPECT_EQ(flow().level(), 1);
  // The depth follows the new level at once, without a new game.
  EXPECT_EQ(flow().depth(), 1);
  EXPECT_EQ(flow().phase(), gameStarted ? GamePhase::kPlaying : GamePhase::kNone);
  EXPECT_EQ(SettingsFile(), EncodeSettings({1, 1, 1, 1, 3, 2, 2, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(BeforeFirstMoveOrAnyGame, QuietLevelChange, ::testing::Bool(),
                         [](const auto& test) {
                           // Both literals decay to const char*, but gtest requires a name
                           // generator to return std::string.
                           return std::string(test.param ? "game_started" : "no_game_yet");
                         });

// The dialog opens with the level's button checked, and OK always gives a
// level 1–5: a file with another level is not accepted at start-up.
TEST_F(OptionsTest, DialogShowsEachLevel) {
  const int buttons[] = {kLevel1ButtonId, kLevel2ButtonId, kLevel3ButtonId, kLevel4ButtonId,
                         kLevel5ButtonId};
  // Levels 0 and 6 lie just outside the range and must come up as the default level; 1 to 5 are
  // shown as stored.
  for (int level = 0; level <= 6; ++level) {
    SettingValues values = kStartSettings;
    values[kLevel] = level;
    StartWith(values);
    const int shown = level >= 1 && level <= 5 ? level : kDefaultSettings[kLevel];
    dialogs_.Then([&](QtDialog& dlg) {
      // Checks the other four buttons too: for level 4, index 3 must be checked and indexes 0, 1,
      // 2 and 4 must not.
      for (int i = 0; i < 5; ++i)
        EXPECT_EQ(IsChecked(dlg, buttons[i]), i + 1 == shown) << "level " << level;
      // OK without a change must hand back the level that was shown, so a rejected 0 or 6 does not
      // return.
      ClickOk(dlg);
    });
    view_->EditOnePlayerOptions();
    EXPECT_EQ(flow().level(), shown);
  }
}

}  // namespace
}  // namespace soribe::testing
