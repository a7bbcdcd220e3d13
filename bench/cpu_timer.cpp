/*
 * Reads the calling thread's CPU clock; 2 s plus 500 ns gives 2000000.5 µs.
 */
#include "bench/cpu_timer.h"

#include <ctime>

namespace soribe::bench {

double ThreadCpuMicroseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

}  // namespace soribe::bench
