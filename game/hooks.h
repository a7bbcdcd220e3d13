// What the rules and the computer player need from the program around them:
// drawing a played move, the progress bar, the wait cursor, the clock and
// its waits, and the runtime's random generator. The defaults draw nothing and keep no
// state; the generator belongs to the platform (PlatformHooks).
#pragma once

namespace soribe {

struct GameState;

class GameHooks {
 public:
  virtual ~GameHooks() = default;

  // End of a move played with drawing: board and counts are final and the
  // flip record lists the flipped discs. The rules empty the record after.
  virtual void DrawMove(const GameState& game, int x, int y);

  // The progress bar is on (the setting).
  virtual bool ShowProgress() const;
  // The strip before the search (full = false) and after it (full = true),
  // and once more cleared after the minimum thinking time.
  virtual void DrawProgressStrip(bool full);
  // Step number `done` (counted from 0) of `total` has finished.
  virtual void DrawProgressStep(int done, int total);

  virtual void BeginWaitCursor();
  virtual void EndWaitCursor();

  // Milliseconds; only differences matter.
  virtual long Clock();
  // Returns once Clock() reads `until` or later; sleeps meanwhile.
  virtual void WaitUntil(long until);
  // The runtime's generator: 0..32767. Without one, always 0 (the first
  // opening).
  virtual int Rand();
};

}  // namespace soribe
