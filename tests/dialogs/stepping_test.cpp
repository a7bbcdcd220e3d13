// The steppers of both dialogs, used as a player uses them: each
// step shows at once in the pictures, and OK hands the styles to the view
// and to "Set.ini".
#include <gtest/gtest.h>

#include "options/one_player_options_dialog.h"
#include "res/dialog_templates.h"
#include "tests/support/options_fixture.h"

namespace soribe::testing {
namespace {

// Arrows and keys are separate actions because they reach the stepper by different routes, a click
// on a button or a key press on the control, yet must step alike.
enum class Action { kLeftArrow, kRightArrow, kLeftKey, kRightKey };

// One step and the styles around it. The triples put the board first, as settings().styles does,
// while the settings file has the board after the disc types; RunStep therefore copies them by
// named index.
struct StepCase {
  const char* what;
  // The id of the stepper that is clicked or gets the key.
  int control;
  Action action;
  int before[3];  // board style, player 1's disc type, player 2's
  int after[3];
};

void Step(QtDialog& dlg, int control, Action action) {
  switch (action) {
    case Action::kLeftArrow:
      ClickLeftArrow(dlg, control);
      break;
    case Action::kRightArrow:
      ClickRightArrow(dlg, control);
      break;
    case Action::kLeftKey:
      PressKey(dlg, control, Qt::Key_Left);
      break;
    case Action::kRightKey:
      PressKey(dlg, control, Qt::Key_Right);
      break;
  }
}

// Shared body for both dialogs. The derived classes give each dialog its own table of cases.
class StepTest : public OptionsTest, public ::testing::WithParamInterface<StepCase> {
 protected:
  // Opens the dialog with `before`, takes the step, checks the pictures and
  // confirms with OK.
  void RunStep(bool twoPlayer) {
    const StepCase& c = GetParam();
    // Starts from the usual settings so that the values a case does not name stay fixed. The same
    // array later becomes the expected file.
    SettingValues values = kStartSettings;
    values[kBoardStyle] = c.before[0];
    values[kDiscType1] = c.before[1];
    values[kDiscType2] = c.before[2];
    StartWith(values);
    // The two dialogs have their own picture layouts, so the checks must look in the places that
    // belong to the one being opened.
    const StylePictureLayout& pictures =
        twoPlayer ? kTwoPlayerOptionsPictures : kOnePlayerOptionsPictures;
    // Capturing by reference works because the script runs inside the Edit call below, while these
    // locals are still alive.
    dialogs_.Then([&](QtDialog& dlg) {
      // Checking the pictures before the step proves that the dialog opened with the case's
      // styles, so the second check really shows the effect of the step.
      ExpectPictures(Grab(dlg), pictures, c.before[0], c.before[1], c.before[2]);
      Step(dlg, c.control, c.action);
      // Checked before OK: the picture must change with the step itself, not when the choice is
      // confirmed.
      ExpectPictures(Grab(dlg), pictures, c.after[0], c.after[1], c.after[2]);
      ClickOk(dlg);
    });
    if (twoPlayer)
      view_->EditTwoPlayerOptions();
    else
      view_->EditOnePlayerOptions();

    EXPECT_EQ(settings().styles[0], c.after[0]);
    EXPECT_EQ(settings().styles[1], c.after[1]);
    EXPECT_EQ(settings().styles[2], c.after[2]);
    // Only the three styles are replaced, so the file comparison also catches a step that disturbs
    // the level or a check box.
    values[kBoardStyle] = c.after[0];
    values[kDiscType1] = c.after[1];
    values[kDiscType2] = c.after[2];
    EXPECT_EQ(SettingsFile(), EncodeSettings(values));
  }
};

// The left arrow steps forward, the right arrow backward; a disc type never
// lands on the other player's.
const StepCase kOnePlayerSteps[] = {
    {"player 1 forward skips red", kPlayer1StepperId, Action::kLeftArrow, {0, 0, 1}, {0, 2, 1}},
    {"player 1 forward from green", kPlayer1StepperId, Action::kLeftArrow, {0, 3, 1}, {0, 0, 1}},
    {"player 1 backward wraps, skips",
     kPlayer1StepperId,
     Action::kRightArrow,
     {0, 0, 3},
     {0, 2, 3}},
    {"player 1 backward", kPlayer1StepperId, Action::kRightArrow, {5, 2, 0}, {5, 1, 0}},
    {"player 2 forward skips yellow", kPlayer2StepperId, Action::kLeftArrow, {0, 2, 1}, {0, 2, 3}},
    {"player 2 backward wraps, skips",
     kPlayer2StepperId,
     Action::kRightArrow,
     {0, 3, 0},
     {0, 3, 2}},
    {"board forward wraps", kBoardStepperId, Action::kLeftArrow, {9, 3, 2}, {0, 3, 2}},
    {"board backward wraps", kBoardStepperId, Action::kRightArrow, {0, 3, 2}, {9, 3, 2}},
    {"board forward", kBoardStepperId, Action::kLeftArrow, {6, 3, 2}, {7, 3, 2}},
    {"left key steps forward", kPlayer1StepperId, Action::kLeftKey, {0, 0, 1}, {0, 2, 1}},
    {"right key steps backward", kBoardStepperId, Action::kRightKey, {0, 3, 2}, {9, 3, 2}},
};

// The two-player dialog offers board styles 0–6; 7 to 9 come from the
// one-player dialog and leave on the first step.
const StepCase kTwoPlayerSteps[] = {
    {"board 6 forward wraps", kBoardStepperId, Action::kLeftArrow, {6, 3, 2}, {0, 3, 2}},
    {"board 0 backward wraps", kBoardStepperId, Action::kRightArrow, {0, 3, 2}, {6, 3, 2}},
    {"board 7 forward", kBoardStepperId, Action::kLeftArrow, {7, 3, 2}, {0, 3, 2}},
    {"board 8 forward", kBoardStepperId, Action::kLeftArrow, {8, 3, 2}, {0, 3, 2}},
    {"board 9 forward", kBoardStepperId, Action::kLeftArrow, {9, 3, 2}, {0, 3, 2}},
    {"board 7 backward", kBoardStepperId, Action::kRightArrow, {7, 3, 2}, {6, 3, 2}},
    {"board 8 backward", kBoardStepperId, Action::kRightArrow, {8, 3, 2}, {0, 3, 2}},
    {"board 9 backward", kBoardStepperId, Action::kRightArrow, {9, 3, 2}, {0, 3, 2}},
    {"player 1 forward skips red", kPlayer1StepperId, Action::kLeftArrow, {0, 0, 1}, {0, 2, 1}},
    {"player 2 backward skips", kPlayer2StepperId, Action::kRightArrow, {3, 1, 2}, {3, 1, 0}},
    {"left key steps forward", kPlayer2StepperId, Action::kLeftKey, {0, 0, 3}, {0, 0, 1}},
};

// Gtest allows only letters, digits and underscores in names, so "board 6 forward wraps" becomes
// "board_6_forward_wraps". Descriptions within one table must still differ after this, or the
// names clash.
std::string CaseName(const ::testing::TestParamInfo<StepCase>& info) {
  std::string name = info.param.what;
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// Separate suites let the same step have different results: board 6 forward gives 7 in the
// one-player dialog but 0 in the two-player one.
class OnePlayerStep : public StepTest {};
class TwoPlayerStep : public StepTest {};

TEST_P(OnePlayerStep, ShowsAndKeepsTheStyles) { RunStep(false); }
// In this table board 7 backward gives 6, but 8 and 9 backward give 0, because 7 and 8 are still
// outside the styles offered here.
TEST_P(TwoPlayerStep, ShowsAndKeepsTheStyles) { RunStep(true); }

INSTANTIATE_TEST_SUITE_P(Steps, OnePlayerStep, ::testing::ValuesIn(kOnePlayerSteps), CaseName);
INSTANTIATE_TEST_SUITE_P(Steps, TwoPlayerStep, ::testing::ValuesIn(kTwoPlayerSteps), CaseName);

// Round and round: player 1 visits every type but player 2's, in order.
TEST_F(OptionsTest, RepeatedStepsGoRoundPastTheOtherPlayer) {
  SettingValues values = kStartSettings;
  values[kDiscType1] = 0;
  values[kDiscType2] = 1;
  StartWith(values);
  std::vector<int> forward, backward;
  dialogs_.Then([&](QtDialog& dlg) {
    // The current style is read from the dialog object itself, since the settings do not change
    // before OK.
    auto* model = dynamic_cast<OnePlayerOptionsDialog*>(dialogs_.Opened().back());
    for (int i = 0; i < 4; ++i) {
      // With player 2 on type 1, the steps from 0 skip 1 and give 2, then 3, then wrap to 0, and
      // the fourth skips 1 again to reach 2.
      ClickLeftArrow(dlg, kPlayer1StepperId);
      forward.push_back(model->Style(1));
    }
    for (int i = 0; i < 4; ++i) {
      // Goes on from 2, where the forward steps ended: past 1 to 0, wrapping to 3, then 2, and
      // past 1 to 0 again.
      ClickRightArrow(dlg, kPlayer1StepperId);
      backward.push_back(model->Style(1));
    }
    ClickCancel(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(forward, (std::vector<int>{2, 3, 0, 2}));
  EXPECT_EQ(backward, (std::vector<int>{0, 3, 2, 0}));
}

}  // namespace
}  // namespace soribe::testing
