// The last move's marker: a small square amid the disc last placed, at
// both scale factors and on every board style; it leaves during a move's
// ripple and comes with the move shown, follows undo and redo, and is off
// unless asked for, so that the board looks as it always did.
#include <gtest/gtest.h>

#include <memory>

#include "platform/headless_platform.h"
#include "play/game.h"
#include "render/layout.h"
#include "settings/settings_file.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

using layout::LastMoveMarker;
using layout::Rect;
using layout::Scaled;

// Two players, animation on, hints off, board style `style`.
SettingValues TwoPlayerSettings(int style) { return {1, 0, 1, 0, 3, 2, style, 1, 1}; }

struct MarkedView {
  MarkedView(int scale, int style) : platform(scale) {
    platform.Files()[kSettingsFile] = EncodeSettings(TwoPlayerSettings(style));
    view = std::make_unique<Game>(platform);
    view->Paint();
    platform.QueueAnswer(StandardButton::kYes);
    view->StartTwoPlayerGame();
    platform.RunUntilSettled();
  }
  void Play(Cell cell) {
    view->Click(CellCentre(cell.x, cell.y));
    platform.RunUntilSettled();
  }
  // The window as a whole repaint with the marker shown or not.
  Surface Repainted(bool marked) {
    view->ShowLastMove(marked);
    view->Paint();
    return platform.Window();
  }

  HeadlessPlatform platform;
  std::unique_ptr<Game> view;
};

struct Difference {
  int count = 0;
  Rect box{1 << 20, 1 << 20, -1, -1};
};

Difference Compare(const Surface& a, const Surface& b) {
  Difference d;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
        ++d.count;
        d.box = {std::min(d.box.l, x), std::min(d.box.t, y), std::max(d.box.r, x + 1),
                 std::max(d.box.b, y + 1)};
      }
  return d;
}

class MarkerPixels : public ::testing::TestWithParam<std::tuple<int, int>> {};

// The marker changes its own square and nothing else: a black outline one
// device pixel per scale wide around white.
TEST_P(MarkerPixels, AreASquareAmidTheLastDiscAndNothingElse) {
  const auto [scale, style] = GetParam();
  MarkedView v(scale, style);
  const Cell move = v.view->flow().position().LegalCells().front();
  v.Play(move);
  const Surface plain = v.Repainted(false);
  const Surface marked = v.Repainted(true);
  const Rect square = Scaled(LastMoveMarker(move), scale);
  const Difference d = Compare(plain, marked);
  EXPECT_EQ(d.box.l, square.l);
  EXPECT_EQ(d.box.t, square.t);
  EXPECT_EQ(d.box.r, square.r);
  EXPECT_EQ(d.box.b, square.b);
  for (int y = square.t; y < square.b; ++y)
    for (int x = square.l; x < square.r; ++x) {
      const bool edge = x < square.l + scale || x >= square.r - scale || y < square.t + scale ||
                        y >= square.b - scale;
      ASSERT_EQ(marked.GetPixel(x, y), edge ? layout::kBlack : layout::kWhite) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(ScalesAndStyles, MarkerPixels,
                         ::testing::Combine(::testing::Values(1, 2), ::testing::Values(0, 9)));

TEST(LastMove, IsOffUnlessAskedForAndDrawsNothingThen) {
  MarkedView shown(1, 3);
  MarkedView plain(1, 3);
  EXPECT_FALSE(plain.view->presenter().LastMoveShown());
  shown.view->ShowLastMove(true);
  shown.view->ShowLastMove(false);
  const Cell move = plain.view->flow().position().LegalCells().front();
  shown.Play(move);
  plain.Play(move);
  EXPECT_EQ(shown.platform.Window(), plain.platform.Window());
  EXPECT_EQ(plain.view->presenter().MarkerOnBoard(), std::nullopt);
}

// Drawn as each move is shown, where a repaint would draw it; gone while
// the ripple turns the discs.
TEST(LastMove, MovesWithEachMoveAndIsGoneDuringTheRipple) {
  MarkedView v(1, 3);
  v.view->ShowLastMove(true);
  EXPECT_EQ(v.view->presenter().MarkerOnBoard(), std::nullopt);
  for (int i = 0; i < 6; ++i) {
    const Cell move = v.view->flow().position().LegalCells().back();
    v.view->Click(CellCentre(move.x, move.y));
    EXPECT_EQ(v.view->presenter().MarkerOnBoard(), std::nullopt) << "move " << i;
    v.platform.RunUntilSettled();
    EXPECT_EQ(v.view->presenter().MarkerOnBoard(), move) << "move " << i;
    const Surface shown = v.platform.Window();
    v.view->Paint();
    EXPECT_EQ(shown, v.platform.Window()) << "move " << i;
  }
}

TEST(LastMove, FollowsUndoAndRedoAndLeavesAtTheStart) {
  MarkedView v(1, 3);
  v.view->ShowLastMove(true);
  const Cell first = v.view->flow().position().LegalCells().front();
  v.Play(first);
  const Cell second = v.view->flow().position().LegalCells().front();
  v.Play(second);
  v.view->Undo();
  v.platform.RunUntilSettled();
  EXPECT_EQ(v.view->presenter().MarkerOnBoard(), first);
  v.view->Undo();
  v.platform.RunUntilSettled();
  EXPECT_EQ(v.view->presenter().MarkerOnBoard(), std::nullopt);
  const Surface start = v.platform.Window();
  EXPECT_EQ(start, v.Repainted(false));
  v.view->ShowLastMove(true);
  v.view->Redo();
  v.view->Redo();
  v.platform.RunUntilSettled();
  EXPECT_EQ(v.view->presenter().MarkerOnBoard(), second);
}

TEST(LastMove, TurnedOffLeavesTheDiscAsItWas) {
  MarkedView v(1, 3);
  const Cell move = v.view->flow().position().LegalCells().front();
  v.Play(move);
  const Surface plain = v.platform.Window();
  v.view->ShowLastMove(true);
  EXPECT_NE(v.platform.Window(), plain);
  v.view->ShowLastMove(false);
  EXPECT_EQ(v.platform.Window(), plain);
}

}  // namespace
}  // namespace soribe::testing
