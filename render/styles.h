// The styles the drawing code uses, kept inside the sheets: a damaged
// settings file can hold any number, and a style outside the sheet would
// draw from pixels that do not exist. Out-of-range values are clamped to
// the nearest valid one.
#pragma once

#include <algorithm>

#include "res/sprite_sheets.h"
#include "settings/settings.h"

namespace soribe {

// The board-square style, 0–9: the tile drawn on empty cells.
inline int BoardStyleOf(const Settings& settings) {
  return std::clamp(settings.styles[0], 0, kBoardStyles - 1);
}

// The disc type, 0–3, of player 1 or 2.
inline int DiscTypeOf(const Settings& settings, int player) {
  return std::clamp(settings.styles[std::clamp(player, 1, 2)], 0, kDiscTypes - 1);
}

}  // namespace soribe
