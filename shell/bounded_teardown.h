// Qt 6.4's Wayland plugin can deadlock while it takes down its connection
// to the compositor (its event thread and the main thread each wait for
// the other), leaving an invisible process behind about one exit in fifty.
// By then the program has saved and closed everything of its own, so a
// teardown that does not finish in a few seconds is cut short, by an
// alarm, with the exit code the program meant.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace soribe {

inline constexpr std::chrono::seconds kTeardownLimit{5};

inline volatile std::sig_atomic_t g_teardownExitCode = 0;

// Call with the exit code right before the QApplication goes; returns it.
inline int BoundTeardown(int exitCode) {
  g_teardownExitCode = exitCode;
  struct sigaction cutShort = {};
  cutShort.sa_handler = [](int) { _exit(g_teardownExitCode); };
  sigaction(SIGALRM, &cutShort, nullptr);
  alarm(static_cast<unsigned>(kTeardownLimit.count()));
  return exitCode;
}

}  // namespace soribe
