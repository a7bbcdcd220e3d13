// The board view on a high-density screen: a game started, hint markers
// blinking, a move with its ripple and the computer's reply draw exactly
// what they draw at 1×, on the doubled rectangles and at the same moments;
// clicks keep their logical coordinates.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "platform/headless_platform.h"
#include "play/game.h"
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
    view = std::make_unique<Game>(platform);
    platform.Window().SetChangeListener(
        [this](int x, int y, int w, int h) { changes.emplace_back(x, y, w, h, platform.Now()); });
  }

  // A game where player 1 begins, markers blinking, then player 1's first
  // legal cell clicked at its logical centre and the computer's reply.
  void Play() {
    view->Paint();
    platform.QueueAnswer(StandardButton::kYes);
    view->StartOnePlayerGame();
    platform.RunFor(3 * kHintPeriodMs);
    const Cell cell = view->flow().position().LegalCells()[0];
    view->Click(CellCentre(cell.x, cell.y));
    platform.RunUntilSettled();
  }

  HeadlessPlatform platform;
  std::unique_ptr<Game> view;
  std::vector<Change> changes;
};

TEST(ScaledView, AGameDrawsTheSameStepsOnTheDoubledRectangles) {
  ScaledView once(1);
  ScaledView twice(2);
  once.Play();
  twice.Play();
  // The click was taken, the computer replied.
  EXPECT_EQ(twice.view->flow().position().Discs(), 6);
  EXPECT_EQ(once.view->flow().position(), twice.view->flow().position());
  ASSERT_EQ(once.changes.size(), twice.changes.size());
  for (std::size_t i = 0; i < once.changes.size(); ++i) {
    const auto [x, y, w, h, t] = once.changes[i];
    EXPECT_EQ(twice.changes[i], std::make_tuple(2 * x, 2 * y, 2 * w, 2 * h, t)) << "change " << i;
  }
}

}  // namespace
}  // namespace soribe::testing
