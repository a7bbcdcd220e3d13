// The game's hooks served by a platform: its wait cursor, its clock and its
// waits, and its random generator, the one the runtime has. Drawing stays
// with whoever derives from it.
#pragma once

#include "game/hooks.h"
#include "platform/platform.h"

namespace soribe {

class PlatformHooks : public GameHooks {
 public:
  explicit PlatformHooks(Platform& platform) : m_platform(platform) {}

  void BeginWaitCursor() override { m_platform.BeginWaitCursor(); }
  void EndWaitCursor() override { m_platform.EndWaitCursor(); }
  long Clock() override { return m_platform.Clock(); }
  void WaitUntil(long until) override { m_platform.WaitUntil(until); }
  int Rand() override { return m_platform.Rand(); }

 protected:
  Platform& m_platform;
};

}  // namespace soribe
