// play: one one-player game driven from the command line.
#include "tools/engine/commands.h"

namespace soribe::engine {

int RunPlay(const std::vector<std::string>&) { throw UsageError{"not available yet"}; }

}  // namespace soribe::engine
