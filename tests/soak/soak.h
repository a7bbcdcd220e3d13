// Random play through the board view's real turn driver on the headless
// platform: clicks on and off the board, random answers to every question,
// options changed mid-game, and the rules' invariants checked after every
// event. One seed gives one session of games, the same every time.
#pragma once

#include <cstdint>
#include <string>

namespace soribe::soak {

struct SoakResult {
  long games = 0;       // games decided
  long events = 0;      // clicks, ticks, paints, commands and message boxes
  std::string failure;  // the first broken invariant, empty when none
};

// Plays `games` decided games (or stops at the first failure).
SoakResult RunSession(std::uint32_t seed, int games);

}  // namespace soribe::soak
