// Time spent by this thread on a processor: the machine is shared, and
// waiting for a core is not time the search took.
#pragma once

namespace soribe::bench {

double ThreadCpuMicroseconds();

// Runs `work` and returns the thread's processor time it took, in µs.
template <typename Work>
double CpuMicroseconds(Work&& work) {
  const double start = ThreadCpuMicroseconds();
  work();
  return ThreadCpuMicroseconds() - start;
}

}  // namespace soribe::bench
