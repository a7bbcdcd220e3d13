// A board painter without a screen: a position, a phase, settings and a
// painter on the headless platform, moves played on the position and drawn
// as the view draws them, and a log of every drawing on the window with
// the ripple pass it belongs to.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/position_text.h"
#include "game/game_phase.h"
#include "game/position.h"
#include "platform/headless_platform.h"
#include "render/board_painter.h"
#include "render/layout.h"
#include "render/ripple.h"
#include "res/sprite_sheets.h"
#include "tests/support/board_rows.h"
#include "tests/support/pictures.h"
#include "tests/support/synthetic_sheets.h"

namespace soribe::testing {

inline Surface Tile(const Surface& tiles, int n) {
  return Crop(tiles, kTileWidth * n, 0, kTileWidth, kTileHeight);
}

// One change of the window: its rectangle, the ripple pass it was drawn
// in (0 before the first) and what the rectangle showed afterwards.
struct Drawing {
  int x, y, w, h;
  int pass;
  Surface picture;
};

class RenderTest : public ::testing::Test {
 protected:
  // Board rows top to bottom, '.' empty, '1' and '2' the players' discs,
  // read as the engine reads a position; counts follow the board and the
  // player to move stays.
  void SetBoard(std::initializer_list<std::string> rows) {
    ASSERT_EQ(ReadRows(rows, position.SideToMove(), position), "")
        << PositionText(rows, position.SideToMove());
  }

  // A game in play, painted once (which prepares the sprites).
  void StartPainted() {
    phase = GamePhase::kPlaying;
    painter.DrawBoard();
  }

  // From now on every change of the window is logged in `drawings`.
  void Record() {
    platform.Window().SetChangeListener([this](int x, int y, int w, int h) {
      drawings.push_back({x, y, w, h, pass, Crop(platform.Window(), x, y, w, h)});
    });
  }

  // Plays `cell` and draws the move as the board view does: its start,
  // with animation the ripple's passes one after another, then its end.
  MoveResult PlayAndDraw(Cell cell) {
    const MoveResult move = position.Play(cell);
    if (!move.Placed()) return move;
    pass = 0;
    painter.DrawMoveStart(move);
    if (settings.animation && !move.flips.empty()) {
      Ripple ripple(move);
      for (bool more = true; more;) {
        ++pass;
        more = ripple.DrawNextPass(painter);
      }
    }
    ++pass;
    painter.DrawMoveEnd(move);
    return move;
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
    return Crop(painter.sprites().discs, kDiscWidth * type, 0, kDiscWidth, kDiscHeight);
  }
  Surface FlipFrame(int column, int row) const {
    return Crop(painter.sprites().flip, kDiscWidth * column, kDiscHeight * row, kDiscWidth,
                kDiscHeight);
  }

  HeadlessPlatform platform;
  Position position;
  GamePhase phase = GamePhase::kNone;
  Settings settings;
  BoardPainter painter{platform, position, phase, settings, SyntheticSheet};
  std::vector<Drawing> drawings;
  int pass = 0;
};

}  // namespace soribe::testing
