// think without a process around it, so that fuzzing can run the same path:
// the options and the position are read and checked, then the computer
// chooses its move.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "game/position.h"

namespace soribe::engine {

struct ThinkRequest {
  Position position;
  int level = 4;
  int depth = 4;  // before the endgame deepening; after ThinkMove, after it
  bool stats = false;
};

// Throws UsageError for a bad option or for a position the computer cannot
// play from.
ThinkRequest ReadThinkRequest(const std::vector<std::string>& args, std::istream& in);

// The move code of the computer's choice; afterwards the request's depth is
// the depth the search ran at.
int ThinkMove(ThinkRequest& request, std::int64_t* nodes);

}  // namespace soribe::engine
