// A board view without a screen: game state, settings and a painter on the
// headless platform, moves played through TryMove, and a log of every
// drawing on the window with the clock reading at which it happened.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/position_text.h"
#include "game/hooks.h"
#include "game/move.h"
#include "platform/headless_platform.h"
#include "render/board_painter.h"
#include "render/layout.h"
#include "res/sprite_sheets.h"
#include "tests/support/board_rows.h"
#include "tests/support/pictures.h"
#include "tests/support/synthetic_sheets.h"

namespace soribe::testing {

inline Surface Tile(const Surface& tiles, int n) {
  return Crop(tiles, kTileWidth * n, 0, kTileWidth, kTileHeight);
}

// One change of the window: its rectangle, the clock at that moment and
// what the rectangle showed afterwards.
struct Drawing {
  int x, y, w, h;
  long time;
  Surface picture;
};

// One reading of the clock: its value, and how many drawings the log held
// when it was taken.
struct ClockReading {
  long value;
  std::size_t drawingsBefore;
};

// The headless platform, telling of each clock reading as it is taken.
class ClockWatchPlatform : public HeadlessPlatform {
 public:
  long Clock() override {
    const long t = HeadlessPlatform::Clock();
    if (onClock) onClock(t);
    return t;
  }
  std::function<void(long)> onClock;
};

// The view's part of the move driver: TryMove's drawing step goes to the
// painter, as the board view forwards it.
class PainterHooks : public GameHooks {
 public:
  explicit PainterHooks(BoardPainter& painter) : painter_(painter) {}
  void DrawMove(const GameState& game, int x, int y) override { painter_.DrawMove(game, x, y); }

 private:
  BoardPainter& painter_;
};

class RenderTest : public ::testing::Test {
 protected:
  RenderTest() { game.m_pHooks = &hooks; }

  // Board rows top to bottom, '.' empty, '1' and '2' the players' discs,
  // read as the engine reads a position; counts follow the board and the
  // player to move stays.
  void SetBoard(std::initializer_list<std::string> rows) {
    ASSERT_EQ(ReadRows(rows, game.m_nTurn, game), "") << PositionText(rows, game.m_nTurn);
  }

  // A game in play, painted once (which prepares the sprites).
  void StartPainted() {
    game.m_nPhase = kPhasePlaying;
    painter.DrawBoard();
  }

  // From now on every change of the window is logged in `drawings`, and
  // every clock reading in `readings`.
  void Record() {
    platform.Window().SetChangeListener([this](int x, int y, int w, int h) {
      drawings.push_back({x, y, w, h, platform.Now(), Crop(platform.Window(), x, y, w, h)});
    });
    platform.onClock = [this](long t) { readings.push_back({t, drawings.size()}); };
  }

  // The drawings that went to the disc of cell (cx, cy).
  std::vector<const Drawing*> DrawingsAtDisc(int cx, int cy) const {
    std::vector<const Drawing*> out;
    for (const Drawing& d : drawings)
      if (d.x == layout::DiscLeft(cx) && d.y == layout::DiscTop(cy) && d.w == kDiscWidth &&
          d.h == kDiscHeight)
        out.push_back(&d);
    return out;
  }

  Surface WindowArea(int x, int y, int w, int h) { return Crop(platform.Window(), x, y, w, h); }
  Surface DiscCell(int type) const {
    return Crop(painter.sprites().m_dcDiscs, kDiscWidth * type, 0, kDiscWidth, kDiscHeight);
  }
  Surface FlipFrame(int column, int row) const {
    return Crop(painter.sprites().m_dcFlip, kDiscWidth * column, kDiscHeight * row, kDiscWidth,
                kDiscHeight);
  }

  ClockWatchPlatform platform;
  GameState game;
  Settings settings;
  BoardPainter painter{platform, game, settings, SyntheticSheet};
  PainterHooks hooks{painter};
  std::vector<Drawing> drawings;
  std::vector<ClockReading> readings;
};

}  // namespace soribe::testing
