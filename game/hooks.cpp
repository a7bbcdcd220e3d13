/*
 * Does nothing for drawing, progress and the wait cursor, while the clock and the wait both run on
 * steady_clock.
 */
#include "game/hooks.h"

#include <chrono>
#include <thread>

namespace soribe {

void GameHooks::DrawMove(const GameState&, int, int) {}
bool GameHooks::ShowProgress() const { return false; }
void GameHooks::DrawProgressStrip(bool) {}
void GameHooks::DrawProgressStep(int, int) {}
void GameHooks::BeginWaitCursor() {}
void GameHooks::EndWaitCursor() {}

long GameHooks::Clock() {
  using namespace std::chrono;
  return static_cast<long>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void GameHooks::WaitUntil(long until) {
  using namespace std::chrono;
  // Counts from the same epoch as Clock(), so a reading plus a delay works; a past time returns at
  // once.
  std::this_thread::sleep_until(steady_clock::time_point(milliseconds(until)));
}

int GameHooks::Rand() { return 0; }

}  // namespace soribe
