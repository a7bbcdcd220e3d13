// A settings file that cannot be written: the player hears of it once a
// run, and the chosen settings stay in force until the program ends.
#include <gtest/gtest.h>

#include "options/style_dialog.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

std::vector<std::string> Texts(const std::vector<Box>& boxes) {
  std::vector<std::string> texts;
  for (const Box& box : boxes) texts.push_back(box.text);
  return texts;
}

// Each options dialog steps the board style on and is confirmed.
StandardButton NextBoardStyle(DialogModel& model) {
  auto& dlg = dynamic_cast<StyleDialog&>(model);
  dlg.SetStyle(0, (dlg.Style(0) + 1) % 7);
  return StandardButton::kOk;
}

struct StartCase {
  const char* name;
  std::optional<std::vector<std::uint8_t>> file;  // none: no "Set.ini"
  std::vector<std::string> atStart;
  std::vector<std::string> afterOptions;  // all of the run, after three options changes
};

TEST(SaveFailure, IsReportedOnceARunAndTheSettingsStayInForce) {
  const std::vector<std::uint8_t> good = EncodeSettings(kQuickSettings);
  const StartCase cases[] = {
      {"good_file", good, {}, {shown::kSaveFailed}},
      {"missing_file",
       std::nullopt,
       {shown::kSettingsMissing, shown::kSaveFailed},
       {shown::kSettingsMissing, shown::kSaveFailed}},
      {"damaged_file",
       std::vector<std::uint8_t>(good.begin(), good.begin() + 9),
       {shown::kSettingsDamaged, shown::kSaveFailed},
       {shown::kSettingsDamaged, shown::kSaveFailed}},
  };
  for (const StartCase& c : cases) {
    HeadlessPlatform platform;
    if (c.file) platform.Files()[kSettingsFile] = *c.file;
    platform.SetWritesFail(true);
    platform.SetDialogHandler(NextBoardStyle);
    Game view(platform);
    view.Paint();
    EXPECT_EQ(Texts(platform.MessageBoxes()), c.atStart) << c.name;
    const int style = view.settings().styles[0];
    view.EditTwoPlayerOptions();
    view.EditOnePlayerOptions();
    view.EditTwoPlayerOptions();
    EXPECT_EQ(Texts(platform.MessageBoxes()), c.afterOptions) << c.name;
    EXPECT_EQ(view.settings().styles[0], (style + 3) % 7) << c.name;
    // The file is as it was before the run.
    EXPECT_EQ(platform.Files().contains(kSettingsFile), c.file.has_value()) << c.name;
    if (c.file) {
      EXPECT_EQ(platform.Files()[kSettingsFile], *c.file) << c.name;
    }
  }
}

TEST(SaveFailure, SavesThatSucceedSayNothing) {
  HeadlessPlatform platform;
  platform.Files()[kSettingsFile] = EncodeSettings(kQuickSettings);
  platform.SetDialogHandler(NextBoardStyle);
  Game view(platform);
  view.EditTwoPlayerOptions();
  view.EditOnePlayerOptions();
  EXPECT_TRUE(platform.MessageBoxes().empty());
  EXPECT_EQ(DecodeSettings(platform.Files()[kSettingsFile]).value()[kBoardStyle],
            view.settings().styles[0]);
}

}  // namespace
}  // namespace soribe::testing
