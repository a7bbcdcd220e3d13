// soak: many sessions of random games, one seed each, until the given
// number of games is decided or an invariant breaks.
//   soak [--games N] [--seed S] [--per-session G]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/soak/soak.h"

int main(int argc, char** argv) {
  long games = 1000;
  unsigned long seed = 1;
  int perSession = 5;
  // Options are read as name and value pairs, so the bound keeps argv[i + 1] inside the arguments.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--games")
      games = std::atol(value);
    else if (name == "--seed")
      seed = std::strtoul(value, nullptr, 10);
    else if (name == "--per-session")
      perSession = std::atoi(value);
    else {
      std::fprintf(stderr, "usage: soak [--games N] [--seed S] [--per-session G]\n");
      return 2;
    }
  }
  // A session of no games would add nothing to `played`, and the loop below would never end.
  if (perSession < 1) perSession = 1;
  const auto start = std::chrono::steady_clock::now();
  long played = 0, events = 0;
  // Sessions run whole, so the total may pass the goal: 7 games at 5 a session take two seeds and
  // play 10.
  for (; played < games; ++seed) {
    const auto r = soribe::soak::RunSession(static_cast<std::uint32_t>(seed), perSession);
    played += r.games;
    events += r.events;
    if (!r.failure.empty()) {
      // The session's outcome hangs on both the seed and its number of games, so the command
      // repeats both.
      std::printf("seed %lu: %s\nreproduce: soak --seed %lu --games %d --per-session %d\n", seed,
                  r.failure.c_str(), seed, perSession, perSession);
      return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // The loop has already stepped past the last seed it ran.
  std::printf("games %ld events %ld seconds %.0f last seed %lu\n", played, events, seconds,
              seed - 1);
  return 0;
}
