// Random play through the board view's real turn flow on the headless
// platform's fake clock: clicks on and off the board, clicks and commands
// while the computer thinks or a move is shown, random answers to every
// question, options changed mid-game, and the rules' invariants checked
// after every event. One seed gives one session of games, the same every time.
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
