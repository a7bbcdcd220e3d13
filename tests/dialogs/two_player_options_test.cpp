// The two-player options command: OK applies and saves hints, animation
// and styles and touches nothing else; Cancel changes nothing at all.
#include <gtest/gtest.h>

#include "options/two_player_options_dialog.h"
#include "res/dialog_templates.h"
#include "tests/support/options_fixture.h"

namespace soribe::testing {
namespace {

// OK must reach the settings, the file and the sprites while the game in progress stays as it was.
// The depth is grown first and compared afterwards, so that an OK which derived it anew from the
// level would show.
TEST_F(OptionsTest, TwoPlayerOkAppliesAndSavesTheLevelNotTheDepth) {
  StartGameAndMove();
  GrowDepth();
  const int depth = flow().depth();
  const int discs = position().Discs();
  // Starting the game may already have logged entries, so the sizes from before the dialog are
  // what the later checks compare with.
  const size_t boxes = platform_->MessageBoxes().size();
  const size_t timerCalls = platform_->TimerLog().size();
  dialogs_.Then([](QtDialog& dlg) {
    EXPECT_TRUE(IsChecked(dlg, kPlayer1HintCheckBoxId));
    EXPECT_TRUE(IsChecked(dlg, kPlayer2HintCheckBoxId));
    EXPECT_TRUE(IsChecked(dlg, kAnimationCheckBoxId));
    SetChecked(dlg, kPlayer2HintCheckBoxId, false);
    SetChecked(dlg, kAnimationCheckBoxId, false);
    ClickRightArrow(dlg, kPlayer1StepperId);
    ClickRightArrow(dlg, kBoardStepperId);
    ClickOk(dlg);
  });
  view_->EditTwoPlayerOptions();

  EXPECT_EQ(settings().playerHints[0], 1);
  EXPECT_EQ(settings().playerHints[1], 0);
  EXPECT_EQ(settings().animation, 0);
  EXPECT_EQ(settings().styles[1], 1);
  EXPECT_EQ(settings().styles[0], 1);
  // All changes must go out in a single write; otherwise the test ends here, before the contents
  // are compared.
  ASSERT_EQ(platform_->writes.size(), 1u);
  // The third number is the animation and the last two are the hints of players 1 and 2.
  EXPECT_EQ(SettingsFile(), EncodeSettings({3, 1, 0, 1, 1, 2, 1, 1, 0}));
  EXPECT_EQ(flow().depth(), depth);
  EXPECT_EQ(position().Discs(), discs);
  EXPECT_EQ(platform_->MessageBoxes().size(), boxes);
  EXPECT_EQ(platform_->TimerLog().size(), timerCalls);
  // Looks at the painter's tile sheet, not the settings: the top-row pixels at x = 590 and x = 59
  // must agree.
  const Surface& tiles = view_->presenter().painter().sprites().tiles;
  EXPECT_EQ(tiles.GetPixel(59 * 10, 0), tiles.GetPixel(59 * 1, 0));
}

TEST_F(OptionsTest, TwoPlayerCancelChangesNothingAtAll) {
  StartGameAndMove();
  GrowDepth();
  const int depth = flow().depth();
  const SettingValues before = ToSettingValues(flow().level(), settings());
  const auto file = SettingsFile();
  const Surface window = platform_->Window();
  dialogs_.Then([](QtDialog& dlg) {
    SetChecked(dlg, kPlayer1HintCheckBoxId, false);
    ClickLeftArrow(dlg, kPlayer2StepperId);
    ClickLeftArrow(dlg, kBoardStepperId);
    PressEscape(dlg);
  });
  view_->EditTwoPlayerOptions();

  EXPECT_EQ(ToSettingValues(flow().level(), settings()), before);
  EXPECT_EQ(flow().depth(), depth);
  EXPECT_EQ(SettingsFile(), file);
  EXPECT_TRUE(platform_->writes.empty());
  EXPECT_EQ(platform_->Window(), window);
}

// Its hint boxes show the flags as they are, also when they are off.
TEST_F(OptionsTest, TwoPlayerDialogShowsTheFlags) {
  // The hints start as 0 and 1, so that swapped boxes would be noticed.
  StartWith({3, 1, 0, 1, 3, 2, 2, 0, 1});
  dialogs_.Then([](QtDialog& dlg) {
    EXPECT_FALSE(IsChecked(dlg, kPlayer1HintCheckBoxId));
    EXPECT_TRUE(IsChecked(dlg, kPlayer2HintCheckBoxId));
    EXPECT_FALSE(IsChecked(dlg, kAnimationCheckBoxId));
    SetChecked(dlg, kPlayer1HintCheckBoxId, true);
    PressEnter(dlg);
  });
  view_->EditTwoPlayerOptions();
  // Only the eighth number has changed, from 0 to 1: Enter saves as OK does, and untouched boxes
  // keep their values.
  EXPECT_EQ(SettingsFile(), EncodeSettings({3, 1, 0, 1, 3, 2, 2, 1, 1}));
}

}  // namespace
}  // namespace soribe::testing
