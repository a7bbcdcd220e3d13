// The text form of a position, read by the engine on standard input and by
// the tests that set up boards: 8 lines of 8 cells ('.' empty, '1', '2'),
// top row first, then optional lines "turn N", "discs N", "count1 N",
// "count2 N". Blank lines and spaces around a line do not count.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <string_view>

#include "game/position.h"

namespace soribe::engine {

// No position is longer; reading stops after this many bytes.
inline constexpr std::size_t kMaxPositionBytes = 4096;

// Fills board, turn (2 unless given), disc total and counts of `position`,
// which follow the board unless given. Returns an error message, empty when all
// is well. Reads line by line and stops at the first line that cannot
// belong to a position, or after kMaxPositionBytes, so that endless or
// huge input ends at once with an error.
std::string ReadPosition(std::istream& in, Position& position);
std::string ParsePosition(std::string_view text, Position& position);

// The text that ReadPosition reads back as `position`: its board and the
// player to move; the counts and the disc total follow the board.
std::string WritePosition(const Position& position);

}  // namespace soribe::engine
