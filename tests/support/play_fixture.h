// The game on the headless platform, with a settings file of the test's
// choice and helpers to set up positions and click cells. Timers tick on
// the platform's fake clock; a click returns once the turn it started has
// settled, the ripple and the computer's reply included, and the boxes it
// opened have been answered from the script.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/position_text.h"
#include "game/position.h"
#include "platform/headless_platform.h"
#include "play/game.h"
#include "render/layout.h"
#include "settings/settings_file.h"
#include "tests/support/board_points.h"
#include "tests/support/board_rows.h"
#include "tests/support/button_printers.h"
#include "tests/support/message_texts.h"

namespace soribe::testing {

using Box = HeadlessPlatform::MessageBoxCall;

// Level 1, progress off, animation off, hints on.
inline constexpr SettingValues kQuickSettings = {1, 0, 0, 1, 3, 2, 2, 1, 1};

inline HeadlessPlatform PlatformWith(const SettingValues& settings) {
  HeadlessPlatform platform;
  platform.Files()[kSettingsFile] = EncodeSettings(settings);
  return platform;
}

// Counts and disc total agree with the board.
inline void ExpectConsistent(const Position& p) {
  int counts[2] = {0, 0};
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (p.At(x, y) != kEmpty) ++counts[p.At(x, y) - 1];
  EXPECT_EQ(p.Count(kPlayer1), counts[0]);
  EXPECT_EQ(p.Count(kPlayer2), counts[1]);
  EXPECT_EQ(p.Discs(), counts[0] + counts[1]);
}

class PlayTest : public ::testing::Test {
 protected:
  explicit PlayTest(const SettingValues& settings = kQuickSettings)
      : platform(PlatformWith(settings)), view(platform) {
    view.Paint();
  }

  const Position& position() const { return view.flow().position(); }
  std::vector<Box> Boxes() const { return platform.MessageBoxes(); }
  std::vector<Box> BoxesFrom(std::size_t first) const {
    const auto& all = platform.MessageBoxes();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
  }

  // A click, and everything it sets in motion.
  void ClickAt(Point point) {
    view.Click(point);
    platform.RunUntilSettled();
  }
  void Click(int x, int y) { ClickAt(CellCentre(x, y)); }
  void ClickOutside() { ClickAt(Point{0, 0}); }
  void Click(Cell cell) { Click(cell.x, cell.y); }

  // Starts a game in the given mode with player 1 first.
  void Start(bool twoPlayer) { StartAnswering(twoPlayer, StandardButton::kYes); }
  // Starts a game answering the first-move question with `answer`; with No
  // the computer opens a one-player game.
  void StartAnswering(bool twoPlayer, StandardButton answer) {
    platform.QueueAnswer(answer);
    twoPlayer ? view.StartTwoPlayerGame() : view.StartOnePlayerGame();
    platform.RunUntilSettled();
  }

  // Puts a position on the board of a game in play.
  void SetPosition(const Rows& rows, int turn) {
    Position p;
    ASSERT_EQ(ReadRows(rows, turn, p), "") << PositionText(rows, turn);
    view.PlayFrom(p);
  }

  // The window shows what a full repaint of the same state shows: every
  // partial drawing of a click left the board, the turn indicator and the
  // side panel as the game has them.
  ::testing::AssertionResult ShownAsRepainted() {
    const Surface shown = platform.Window();
    view.Paint();
    const Surface& repainted = platform.Window();
    int differ = 0;
    Point first{-1, -1};
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x)
        if (shown.GetPixel(x, y) != repainted.GetPixel(x, y) && differ++ == 0) first = {x, y};
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differ << " pixels differ from a full repaint, the first at " << first.x << ","
           << first.y;
  }

  HeadlessPlatform platform;
  Game view;
};

}  // namespace soribe::testing
