// The engine's subcommands and the small pieces they share.
#pragma once

#include <string>
#include <vector>

#include "engine/options.h"

namespace soribe::engine {

// Exit status for bad input; the message goes to standard error.
inline constexpr int kBadInput = 2;

int RunThink(const std::vector<std::string>& args);
int RunPerft(const std::vector<std::string>& args);
int RunPlay(const std::vector<std::string>& args);
int RunRender(const std::vector<std::string>& args);
int RunReplay(const std::vector<std::string>& args);

}  // namespace soribe::engine
