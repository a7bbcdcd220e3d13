#include "tests/soak/soak.h"

#include <gtest/gtest.h>

namespace soribe::soak {
namespace {

// A short soak; `soak --games 20000` runs a long one.
TEST(Soak, RandomGamesKeepEveryInvariant) {
  long games = 0;
  for (std::uint32_t seed = 1; seed <= 20; ++seed) {
    const SoakResult r = RunSession(seed, 3);
    ASSERT_EQ(r.failure, "") << "seed " << seed;
    games += r.games;
  }
  EXPECT_EQ(games, 60);
}

}  // namespace
}  // namespace soribe::soak
