// The drawing of a played move, as the board view drives it: the placed
// disc, the flip ripple pass by pass, the frames each flip plays, the
// all-at-once path and the turn indicator.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "render/flip_animation.h"
#include "tests/support/render_fixture.h"

namespace soribe::testing {
namespace {

using namespace layout;

class MoveDrawing : public RenderTest {
 protected:
  MoveDrawing() {
    settings.animation = 1;
    settings.styles[1] = kDiscBlue;
    settings.styles[2] = kDiscRed;
  }

  // Plays (x, y) for `player` with drawing, logging what is drawn; the
  // move's score, 0 when illegal.
  int Play(int player, int x, int y) {
    StartPainted();
    position.SetSideToMove(player);
    drawings.clear();
    Record();
    return PlayAndDraw({x, y}).score;
  }

  // The passes in which the disc of cell (x, y) was drawn.
  std::vector<int> Times(int x, int y) const {
    std::vector<int> t;
    for (const Drawing* d : DrawingsAtDisc(x, y)) t.push_back(d->pass);
    return t;
  }

  // Drawing passes of the ripple: the distinct passes of its copies.
  std::set<int> Passes(const std::vector<Cell>& cells) const {
    std::set<int> passes;
    for (Cell c : cells)
      for (int t : Times(c.x, c.y)) passes.insert(t);
    return passes;
  }
};

TEST_F(MoveDrawing, OneFlipTakes12DrawingPassesOneAfterAnother) {
  position = Position::Start();
  ASSERT_NE(Play(1, 4, 2), 0);  // flips (4, 3)
  const std::vector<int> t = Times(4, 3);
  ASSERT_EQ(t.size(), 12u);
  for (std::size_t i = 1; i < t.size(); ++i) EXPECT_EQ(t[i] - t[i - 1], 1) << i;
  // The placed disc comes first, before any pass.
  ASSERT_FALSE(DrawingsAtDisc(4, 2).empty());
  EXPECT_EQ(DrawingsAtDisc(4, 2).front()->pass, 0);
  EXPECT_EQ(t[0], 1);
  EXPECT_EQ(drawings.front().x, DiscLeft(4));
  EXPECT_EQ(WindowArea(DiscLeft(4), DiscTop(3), kDiscWidth, kDiscHeight), DiscCell(kDiscBlue));
  EXPECT_EQ(WindowArea(DiscLeft(4), DiscTop(2), kDiscWidth, kDiscHeight), DiscCell(kDiscBlue));
}

// The placed disc, one drawing in each of the 12 passes, then the turn
// indicator once the ripple has ended.
TEST_F(MoveDrawing, EachPassDrawsOnceAndTheIndicatorFollowsTheLast) {
  position = Position::Start();
  ASSERT_NE(Play(1, 4, 2), 0);  // flips (4, 3)
  ASSERT_EQ(drawings.size(), 14u);
  for (std::size_t i = 0; i < drawings.size(); ++i) EXPECT_EQ(drawings[i].pass, int(i)) << i;
  EXPECT_EQ((std::array{drawings[13].x, drawings[13].y}), (std::array{kTurnLeft, kTurnTop}));
}

// Discs stand at (5, 5) in their 59 × 49 cells, whose grid starts at
// (30, 70): the disc of cell (x, y) at (35 + 59x, 75 + 49y).
TEST_F(MoveDrawing, DiscsStandAt35Plus59XAnd75Plus49Y) {
  settings.animation = 0;
  position = Position::Start();
  ASSERT_NE(Play(1, 4, 2), 0);  // flips (4, 3)
  ASSERT_EQ(drawings.size(), 3u);
  EXPECT_EQ((std::array{drawings[0].x, drawings[0].y, drawings[0].w, drawings[0].h}),
            (std::array{271, 173, 50, 41}));
  EXPECT_EQ((std::array{drawings[1].x, drawings[1].y, drawings[1].w, drawings[1].h}),
            (std::array{271, 222, 50, 41}));
  EXPECT_EQ((std::array{drawings[2].x, drawings[2].y, drawings[2].w, drawings[2].h}),
            (std::array{234, 8, 59, 49}));
  SetBoard({"12......", "........", "........", "........", "........", "........", "........",
            "........"});
  ASSERT_NE(Play(1, 2, 0), 0);
  EXPECT_EQ((std::array{drawings[0].x, drawings[0].y}), (std::array{153, 75}));
  EXPECT_EQ((std::array{drawings[1].x, drawings[1].y}), (std::array{94, 75}));
}

TEST_F(MoveDrawing, ALineOfSixTakes37PassesAndEachDiscStartsFivePassesLater) {
  SetBoard({".2222221", "........", "........", "........", "........", "........", "........",
            "........"});
  ASSERT_NE(Play(1, 0, 0), 0);
  std::vector<Cell> line;
  for (int x = 1; x <= 6; ++x) line.push_back({x, 0});
  const std::set<int> passes = Passes(line);
  ASSERT_EQ(passes.size(), 37u);
  const std::vector<int> order(passes.begin(), passes.end());
  for (int d = 0; d < 6; ++d) {
    const std::vector<int> t = Times(1 + d, 0);
    ASSERT_EQ(t.size(), 12u) << d;
    EXPECT_EQ(t.front(), order[5 * d]) << "disc at distance " << d;
    EXPECT_EQ(t.back(), order[5 * d + 11]) << "disc at distance " << d;
  }
}

TEST_F(MoveDrawing, DiscsAtEqualDistanceInTwoLinesTurnTogether) {
  SetBoard({".221....", "2.......", "2.......", "1.......", "........", "........", "........",
            "........"});
  ASSERT_NE(Play(1, 0, 0), 0);
  EXPECT_EQ(Times(1, 0), Times(0, 1));
  EXPECT_EQ(Times(2, 0), Times(0, 2));
  EXPECT_EQ(Passes({{1, 0}, {2, 0}, {0, 1}, {0, 2}}).size(), 17u);

  // Within a pass the discs are drawn in the order of the flip record:
  // (1, 0), (2, 0), (0, 1), (0, 2).
  const auto rank = [](const Drawing& d) {
    const Cell order[] = {{1, 0}, {2, 0}, {0, 1}, {0, 2}};
    for (int i = 0; i < 4; ++i)
      if (d.x == DiscLeft(order[i].x) && d.y == DiscTop(order[i].y)) return i;
    return -1;
  };
  int sharedPasses = 0;
  for (std::size_t i = 1; i < drawings.size(); ++i) {
    if (drawings[i].pass != drawings[i - 1].pass || rank(drawings[i]) < 0 ||
        rank(drawings[i - 1]) < 0)
      continue;
    ++sharedPasses;
    EXPECT_LT(rank(drawings[i - 1]), rank(drawings[i])) << "pass " << drawings[i].pass;
  }
  EXPECT_GT(sharedPasses, 10);
}

// The frames a flip shows, pass by pass, for every pair of disc types.
TEST_F(MoveDrawing, EachFlipPlaysItsRowOfTheFrameTable) {
  struct Case {
    int from, to, row;
    bool forward;
  };
  const Case cases[] = {
      {kDiscBlue, kDiscRed, 0, true},     {kDiscRed, kDiscBlue, 0, false},
      {kDiscBlue, kDiscYellow, 3, false}, {kDiscYellow, kDiscBlue, 3, true},
      {kDiscBlue, kDiscGreen, 1, false},  {kDiscGreen, kDiscBlue, 1, true},
      {kDiscRed, kDiscYellow, 4, false},  {kDiscYellow, kDiscRed, 4, true},
      {kDiscRed, kDiscGreen, 2, false},   {kDiscGreen, kDiscRed, 2, true},
      {kDiscYellow, kDiscGreen, 5, true}, {kDiscGreen, kDiscYellow, 5, false},
  };
  for (const Case& c : cases) {
    const FlipFrames frames = FlipFramesFor(c.from, c.to);
    EXPECT_EQ(frames.row, c.row) << c.from << "->" << c.to;
    EXPECT_EQ(frames.forward, c.forward) << c.from << "->" << c.to;

    // Player 2 (from) loses a disc to player 1 (to).
    settings.styles[1] = c.to;
    settings.styles[2] = c.from;
    painter.PrepareSprites();
    position = Position::Start();
    ASSERT_NE(Play(1, 4, 2), 0);
    const std::vector<const Drawing*> shown = DrawingsAtDisc(4, 3);
    ASSERT_EQ(shown.size(), 12u);
    for (int f = 0; f <= 10; ++f)
      ASSERT_EQ(shown[f]->picture, FlipFrame(c.forward ? f : 10 - f, c.row))
          << c.from << "->" << c.to << " frame " << f;
    EXPECT_EQ(shown[11]->picture, DiscCell(c.to));
  }
  for (int t = 0; t < kDiscTypes; ++t) EXPECT_TRUE(FlipFramesFor(t, t).None());
}

TEST_F(MoveDrawing, EqualDiscTypesDrawNothingUntilTheFinalDisc) {
  position = Position::Start();
  ASSERT_NE(Play(1, 4, 2), 0);
  const int finalWithColours = Times(4, 3).back() - Times(4, 2).front();

  settings.styles[2] = kDiscBlue;
  painter.PrepareSprites();
  position = Position::Start();
  ASSERT_NE(Play(1, 4, 2), 0);
  const std::vector<const Drawing*> shown = DrawingsAtDisc(4, 3);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->picture, DiscCell(kDiscBlue));
  // The passes without drawing still count.
  EXPECT_EQ(shown[0]->pass - Times(4, 2).front(), finalWithColours);
}

TEST_F(MoveDrawing, WithoutAnimationTheFlipsAppearAtOnce) {
  settings.animation = 0;
  SetBoard({".221....", "2.......", "2.......", "1.......", "........", "........", "........",
            "........"});
  ASSERT_NE(Play(1, 0, 0), 0);
  // Placed disc, the four flips in record order, then the turn indicator;
  // no ripple pass between them.
  ASSERT_EQ(drawings.size(), 6u);
  EXPECT_EQ(drawings[4].pass, 0);
  EXPECT_EQ(drawings[5].pass, 1);
  const Cell order[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(drawings[i].x, DiscLeft(order[i].x)) << i;
    EXPECT_EQ(drawings[i].y, DiscTop(order[i].y)) << i;
    EXPECT_EQ(drawings[i].picture, DiscCell(kDiscBlue)) << i;
  }
}

TEST_F(MoveDrawing, ShowsTheNextPlayersTile) {
  for (int animation : {0, 1}) {
    settings.animation = animation;
    position = Position::Start();
    ASSERT_NE(Play(1, 4, 2), 0);
    EXPECT_EQ(WindowArea(kTurnLeft, kTurnTop, kTileWidth, kTileHeight),
              Tile(painter.sprites().tiles, kPlayer2Tile));
    ASSERT_NE(Play(2, 5, 2), 0);
    EXPECT_EQ(WindowArea(kTurnLeft, kTurnTop, kTileWidth, kTileHeight),
              Tile(painter.sprites().tiles, kPlayer1Tile));
    EXPECT_EQ(WindowArea(DiscLeft(5), DiscTop(2), kDiscWidth, kDiscHeight), DiscCell(kDiscRed));
  }
}

TEST_F(MoveDrawing, AnIllegalMoveDrawsNothing) {
  position = Position::Start();
  EXPECT_EQ(Play(1, 0, 0), 0);
  EXPECT_TRUE(drawings.empty());
}

}  // namespace
}  // namespace soribe::testing
