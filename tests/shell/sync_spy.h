// Watches fsync and fdatasync of the whole test program, Qt's included:
// the test program's own definitions of the two calls stand in front of the
// C library's, tell the spy, and pass the call on.
#pragma once

#include <functional>

namespace soribe::testing {

// Runs `spy` with the file descriptor before each sync while it is set;
// an empty function stops watching.
void SetSyncSpy(std::function<void(int fd)> spy);

}  // namespace soribe::testing
