/*
 * Both sync calls go through PassOn, which runs the stored spy, then returns the real call's
 * result.
 */
#include "tests/shell/sync_spy.h"

#include <dlfcn.h>

namespace soribe::testing {
namespace {

// Built on first use, so a sync during static initialisation finds an empty function.
std::function<void(int)>& Spy() {
  static std::function<void(int)> spy;
  return spy;
}

using SyncCall = int (*)(int);

int PassOn(const char* name, int fd) {
  if (Spy()) Spy()(fd);
  // RTLD_NEXT skips this program's own definition, which would otherwise call itself without end.
  const auto next = reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
  return next(fd);
}

}  // namespace

void SetSyncSpy(std::function<void(int)> spy) { Spy() = std::move(spy); }

}  // namespace soribe::testing

extern "C" int fsync(int fd) { return soribe::testing::PassOn("fsync", fd); }
extern "C" int fdatasync(int fd) { return soribe::testing::PassOn("fdatasync", fd); }
