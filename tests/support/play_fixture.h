// A board view on the headless platform, with a settings file of the
// test's choice and helpers to set up positions and click cells.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/position.h"
#include "game/move.h"
#include "platform/headless_platform.h"
#include "play/my_view.h"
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
  platform.SetClockStep(25);
  return platform;
}

// Counts and disc total agree with the board.
inline void ExpectConsistent(const GameState& g) {
  int counts[2] = {0, 0};
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (g.m_nBoard[x][y] != 0) ++counts[g.m_nBoard[x][y] - 1];
  EXPECT_EQ(g.m_nCount[0], counts[0]);
  EXPECT_EQ(g.m_nCount[1], counts[1]);
  EXPECT_EQ(g.m_nDiscs, counts[0] + counts[1]);
}

class PlayTest : public ::testing::Test {
 protected:
  explicit PlayTest(const SettingValues& settings = kQuickSettings)
      : platform(PlatformWith(settings)), view(platform) {
    view.OnPaint();
  }

  GameState& game() { return view.game(); }
  std::vector<Box> Boxes() const { return platform.MessageBoxes(); }
  std::vector<Box> BoxesFrom(std::size_t first) const {
    const auto& all = platform.MessageBoxes();
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(first, all.size())), all.end()};
  }

  void Click(int x, int y) { view.OnLButtonDown(0, CellCentre(x, y)); }
  void ClickOutside() { view.OnLButtonDown(0, CPoint{0, 0}); }

  // Starts a game in the given mode with player 1 first.
  void Start(bool twoPlayer) {
    platform.QueueAnswer(StandardButton::kYes);
    twoPlayer ? view.OnTwoPlayerStart() : view.OnOnePlayerStart();
  }

  // Puts a position on the board of a game in play.
  void SetPosition(const Rows& rows, int turn) {
    GameState& g = game();
    ASSERT_EQ(ReadRows(rows, turn, g), "") << PositionText(rows, turn);
    g.m_nPhase = kPhasePlaying;
    view.painter().DrawBoard();
  }

  // The window shows what a full repaint of the same state shows: every
  // partial drawing of a click left the board, the turn indicator and the
  // side panel as the game has them.
  ::testing::AssertionResult ShownAsRepainted() {
    const Surface shown = platform.Window();
    view.painter().DrawBoard();
    const Surface& repainted = platform.Window();
    int differ = 0;
    CPoint first{-1, -1};
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x)
        if (shown.GetPixel(x, y) != repainted.GetPixel(x, y) && differ++ == 0) first = {x, y};
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differ << " pixels differ from a full repaint, the first at " << first.x << ","
           << first.y;
  }

  HeadlessPlatform platform;
  CMyView view;
};

}  // namespace soribe::testing
