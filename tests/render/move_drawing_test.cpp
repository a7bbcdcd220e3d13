// The drawing step of a played move, driven through TryMove: the placed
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
    settings.m_bAnimation = 1;
    settings.m_nStyle[1] = kDiscBlue;
    settings.m_nStyle[2] = kDiscRed;
  }

  // Plays (x, y) for `player` with drawing, logging what is drawn.
  int Play(int player, int x, int y) {
    StartPainted();
    game.m_nTurn = player;
    drawings.clear();
    readings.clear();
    Record();
    return TryMove(game, x, y, MoveMode::kPlayAndDraw);
  }

  // The clock readings at which the disc of cell (x, y) was drawn.
  std::vector<long> Times(int x, int y) const {
    std::vector<long> t;
    for (const Drawing* d : DrawingsAtDisc(x, y)) t.push_back(d->time);
    return t;
  }

  // Drawing passes of the ripple: the distinct clock readings of its copies.
  std::set<long> Passes(const std::vector<Cell>& cells) const {
    std::set<long> passes;
    for (Cell c : cells)
      for (long t : Times(c.x, c.y)) passes.insert(t);
    return passes;
  }
};

TEST_F(MoveDrawing, OneFlipTakes12DrawingPassesEachAfterAWait) {
  game.NewGame();
  ASSERT_NE(Play(1, 4, 2), 0);  // flips (4, 3)
  const std::vector<long> t = Times(4, 3);
  ASSERT_EQ(t.size(), 12u);
  for (std::size_t i = 1; i < t.size(); ++i) EXPECT_GE(t[i] - t[i - 1], kRipplePassMs) << i;
  // The placed disc comes first, before any wait.
  ASSERT_FALSE(DrawingsAtDisc(4, 2).empty());
  EXPECT_GE(t[0] - DrawingsAtDisc(4, 2).front()->time, kRipplePassMs);
  EXPECT_EQ(drawings.front().x, DiscLeft(4));
  EXPECT_EQ(WindowArea(DiscLeft(4), DiscTop(3), kDiscWidth, kDiscHeight), DiscCell(kDiscBlue));
  EXPECT_EQ(WindowArea(DiscLeft(4), DiscTop(2), kDiscWidth, kDiscHeight), DiscCell(kDiscBlue));
}

// The clock advances one millisecond a reading: each drawing pass waits
// from one reading until the reading 3 ms later, and the pass that ends
// the ripple reads no clock at all.
TEST_F(MoveDrawing, EachDrawingPassWaits3MsAndTheEndingPassNone) {
  game.NewGame();
  ASSERT_NE(Play(1, 4, 2), 0);  // flips (4, 3)
  // The placed disc, 12 ripple drawings, the turn indicator.
  ASSERT_EQ(drawings.size(), 14u);
  for (std::size_t pass = 1; pass <= 12; ++pass) {
    std::vector<long> wait;
    for (const ClockReading& r : readings)
      if (r.drawingsBefore == pass) wait.push_back(r.value);
    ASSERT_FALSE(wait.empty()) << "pass " << pass;
    EXPECT_EQ(wait.back() - wait.front(), 3) << "pass " << pass;
  }
  for (const ClockReading& r : readings) EXPECT_LE(r.drawingsBefore, 12u) << r.value;
}

// A pass sleeps through its wait: the clock is read when the wait starts,
// once to see it is not over, and once when it is.
TEST_F(MoveDrawing, EachDrawingPassSleepsInsteadOfPollingTheClock) {
  game.NewGame();
  ASSERT_NE(Play(1, 4, 2), 0);  // flips (4, 3)
  for (std::size_t pass = 1; pass <= 12; ++pass) {
    const auto reads = std::count_if(readings.begin(), readings.end(), [&](const ClockReading& r) {
      return r.drawingsBefore == pass;
    });
    EXPECT_EQ(reads, 3) << "pass " << pass;
  }
}

// Discs stand at (5, 5) in their 59 × 49 cells, whose grid starts at
// (30, 70): the disc of cell (x, y) at (35 + 59x, 75 + 49y).
TEST_F(MoveDrawing, DiscsStandAt35Plus59XAnd75Plus49Y) {
  settings.m_bAnimation = 0;
  game.NewGame();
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
  const std::set<long> passes = Passes(line);
  ASSERT_EQ(passes.size(), 37u);
  const std::vector<long> order(passes.begin(), passes.end());
  for (int d = 0; d < 6; ++d) {
    const std::vector<long> t = Times(1 + d, 0);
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
    if (drawings[i].time != drawings[i - 1].time || rank(drawings[i]) < 0 ||
        rank(drawings[i - 1]) < 0)
      continue;
    ++sharedPasses;
    EXPECT_LT(rank(drawings[i - 1]), rank(drawings[i])) << "pass at " << drawings[i].time;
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
    settings.m_nStyle[1] = c.to;
    settings.m_nStyle[2] = c.from;
    painter.PrepareSprites();
    game.NewGame();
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
  game.NewGame();
  ASSERT_NE(Play(1, 4, 2), 0);
  const long finalWithColours = Times(4, 3).back() - Times(4, 2).front();

  settings.m_nStyle[2] = kDiscBlue;
  painter.PrepareSprites();
  game.NewGame();
  ASSERT_NE(Play(1, 4, 2), 0);
  const std::vector<const Drawing*> shown = DrawingsAtDisc(4, 3);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->picture, DiscCell(kDiscBlue));
  // The passes without drawing still wait.
  EXPECT_EQ(shown[0]->time - Times(4, 2).front(), finalWithColours);
}

TEST_F(MoveDrawing, WithoutAnimationTheFlipsAppearAtOnce) {
  settings.m_bAnimation = 0;
  SetBoard({".221....", "2.......", "2.......", "1.......", "........", "........", "........",
            "........"});
  ASSERT_NE(Play(1, 0, 0), 0);
  EXPECT_EQ(platform.ClockReadings(), 0);
  // Placed disc, the four flips in record order, then the turn indicator.
  ASSERT_EQ(drawings.size(), 6u);
  const Cell order[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {0, 2}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(drawings[i].x, DiscLeft(order[i].x)) << i;
    EXPECT_EQ(drawings[i].y, DiscTop(order[i].y)) << i;
    EXPECT_EQ(drawings[i].picture, DiscCell(kDiscBlue)) << i;
  }
}

TEST_F(MoveDrawing, EmptiesTheFlipRecordAndShowsTheNextPlayersTile) {
  for (int animation : {0, 1}) {
    settings.m_bAnimation = animation;
    game.NewGame();
    ASSERT_NE(Play(1, 4, 2), 0);
    EXPECT_EQ(game.m_nFlips, 0);
    EXPECT_EQ(WindowArea(kTurnLeft, kTurnTop, kTileWidth, kTileHeight),
              Tile(painter.sprites().m_dcTiles, kPlayer2Tile));
    ASSERT_NE(Play(2, 5, 2), 0);
    EXPECT_EQ(game.m_nFlips, 0);
    EXPECT_EQ(WindowArea(kTurnLeft, kTurnTop, kTileWidth, kTileHeight),
              Tile(painter.sprites().m_dcTiles, kPlayer1Tile));
    EXPECT_EQ(WindowArea(DiscLeft(5), DiscTop(2), kDiscWidth, kDiscHeight), DiscCell(kDiscRed));
  }
}

TEST_F(MoveDrawing, AnIllegalMoveDrawsNothing) {
  game.NewGame();
  EXPECT_EQ(Play(1, 0, 0), 0);
  EXPECT_TRUE(drawings.empty());
}

}  // namespace
}  // namespace soribe::testing
