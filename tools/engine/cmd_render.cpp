// render: the board view of a position as a PNG picture.
#include "tools/engine/commands.h"

namespace soribe::engine {

int RunRender(const std::vector<std::string>&) { throw UsageError{"not available yet"}; }

}  // namespace soribe::engine
