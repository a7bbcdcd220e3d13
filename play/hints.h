// The blinking move hints: markers on the legal cells of the player to
// move, drawn and erased on alternate ticks of timer 1.
#pragma once

#include <cstdint>

#include "game/state.h"
#include "render/board_painter.h"
#include "settings/settings.h"

namespace soribe {

inline constexpr int kHintPeriodMs = 500;

// One tick: with `markersOff` 1 draws the markers, with 0 erases them with
// the board tile; then flips `markersOff`. Looks at neither the phase nor
// who moves.
void HintTick(BoardPainter& painter, GameState& game, const Settings& settings,
              std::uint8_t& markersOff);

}  // namespace soribe
