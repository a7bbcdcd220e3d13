// Qt 6.4's Wayland plugin can deadlock while it takes down its connection
// to the compositor (its event thread and the main thread each wait for
// the other), leaving an invisible process behind about one exit in fifty.
// By then the program has saved and closed everything of its own, so a
// teardown that does not finish in a few seconds is cut short with the
// exit code the program meant.
#pragma once

#include <chrono>
#include <cstdlib>
#include <thread>

namespace soribe {

inline constexpr std::chrono::seconds kTeardownLimit{5};

// Call with the exit code right before the QApplication goes; returns it.
inline int BoundTeardown(int exitCode) {
  std::thread([exitCode] {
    std::this_thread::sleep_for(kTeardownLimit);
    std::_Exit(exitCode);
  }).detach();
  return exitCode;
}

}  // namespace soribe
