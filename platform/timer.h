// A timer that belongs to whoever needs it, as a QTimer member would: it
// calls its owner's callback through the event loop, never while a handler
// runs. Made by the platform; the fake clock drives it in tests.
#pragma once

namespace soribe {

// Pacing timers hold the game back (the computer's thinking time, the
// ripple's passes); blinking ones only decorate a game that waits for the
// player, and tick for as long as they are left running.
enum class TimerKind { kPacing, kBlinking };

class Timer {
 public:
  virtual ~Timer() = default;
  // Ticks every `intervalMs`; a running timer starts its interval afresh.
  virtual void Start(int intervalMs) = 0;
  virtual void Stop() = 0;
  virtual bool IsActive() const = 0;
};

}  // namespace soribe
