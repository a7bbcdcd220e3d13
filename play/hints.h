// The blinking move hints: markers on the legal cells of the player to
// move, drawn and erased on alternate ticks of timer 1.
#pragma once

#include <cstdint>

#include "game/state.h"
#include "render/sprites.h"
#include "settings/settings.h"
#include "platform/platform.h"

namespace soribe {

inline constexpr int kHintPeriodMs = 500;

// One tick: with `blink` 1 draws the markers, with 0 erases them with the
// board tile; then flips `blink`. Looks at neither the phase nor who moves.
void HintTick(Platform& platform, GameState& game, const Settings& settings, const Sprites& sprites,
              std::uint8_t& blink);

}  // namespace soribe
