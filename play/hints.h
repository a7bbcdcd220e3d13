// The blinking move hints: markers on the legal cells of the player to
// move, drawn and erased on alternate ticks of the hint timer.
#pragma once

#include "game/position.h"
#include "render/board_painter.h"
#include "settings/settings.h"

namespace soribe {

inline constexpr int kHintPeriodMs = 500;

class Hints {
 public:
  // One tick: draws the markers when they are off the board, erases them
  // with the board tile when they are on it. Looks at neither the phase
  // nor who moves; in a two-player game each player chooses whether to see
  // markers.
  void Tick(BoardPainter& painter, const Position& position, bool twoPlayer,
            const Settings& settings);
  bool OnBoard() const { return !markersOff_; }

 private:
  bool markersOff_ = true;
};

}  // namespace soribe
