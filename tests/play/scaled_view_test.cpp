// The board view on a high-density screen: a game started, hint markers
// blinking, a move with its ripple and the computer's reply draw exactly
// what they draw at 1×, on the doubled rectangles and at the same moments;
// clicks keep their logical coordinates.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "game/move.h"
#include "platform/headless_platform.h"
#include "play/my_view.h"
#include "settings/settings_file.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

// Level 1, progress off, animation on, hints on.
constexpr SettingValues kAnimatedHints = {1, 0, 1, 1, 3, 2, 2, 1, 1};

using Change = std::tuple<int, int, int, int, long>;

struct ScaledView {
  explicit ScaledView(int scale) : platform(scale) {
    platform.Files()[kSettingsFile] = EncodeSettings(kAnimatedHints);
    platform.SetClockStep(1);
    view = std::make_unique<CMyView>(platform);
    platform.Window().SetChangeListener(
        [this](int x, int y, int w, int h) { changes.emplace_back(x, y, w, h, platform.Now()); });
  }

  // A game where player 1 begins, markers blinking, then player 1's first
  // legal cell clicked at its logical centre and the computer's reply.
  void Play() {
    view->OnPaint();
    platform.QueueAnswer(StandardButton::kYes);
    view->OnOnePlayerStart();
    for (int tick = 0; tick < 3; ++tick) view->OnTimer(kHintTimer);
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y)
        if (TryMove(view->game(), x, y, MoveMode::kTest) != 0) {
          view->OnLButtonDown(0, CellCentre(x, y));
          return;
        }
  }

  HeadlessPlatform platform;
  std::unique_ptr<CMyView> view;
  std::vector<Change> changes;
};

TEST(ScaledView, AGameDrawsTheSameStepsOnTheDoubledRectangles) {
  ScaledView once(1);
  ScaledView twice(2);
  once.Play();
  twice.Play();
  EXPECT_EQ(twice.view->game().m_nDiscs, 6);  // the click was taken, the computer replied
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      EXPECT_EQ(once.view->game().m_nBoard[x][y], twice.view->game().m_nBoard[x][y]);
  ASSERT_EQ(once.changes.size(), twice.changes.size());
  for (std::size_t i = 0; i < once.changes.size(); ++i) {
    const auto [x, y, w, h, t] = once.changes[i];
    EXPECT_EQ(twice.changes[i], std::make_tuple(2 * x, 2 * y, 2 * w, 2 * h, t)) << "change " << i;
  }
}

}  // namespace
}  // namespace soribe::testing
