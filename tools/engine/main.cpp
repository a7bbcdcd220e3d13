// soribe-engine: the rules and the computer player from the command line.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/engine/commands.h"

namespace {

constexpr const char* kUsage =
    "usage: soribe-engine <command> [options]\n"
    "  think [--level L] [--depth D] [--stats] < position\n"
    "      the computer's move for the position: prints '<code> <depth>'\n"
    "  perft N\n"
    "      leaf count N plies deep from the start position\n"
    "  play --level L [--first human|computer] [--human first|random:SEED]\n"
    "      one one-player game; prints '<player> <code>' or '<player> pass'\n"
    "      per turn, then 'end <count1> <count2>'\n"
    "  render [--style S] [--discs P1,P2] [--progress on|off] < position > board.png\n"
    "      the board view of the position as a PNG picture\n"
    "position: 8 lines of 8 cells ('.', '1', '2'), top row first, then\n"
    "optional lines 'turn N', 'discs N', 'count1 N', 'count2 N'\n";

// Pairs a subcommand's name with its handler, whose return value becomes the exit status of the
// process.
struct Command {
  const char* name;
  int (*run)(const std::vector<std::string>&);
};

// Searched by main for an exact name. A new subcommand needs an entry here and its own lines in
// kUsage, which is separate text.
constexpr Command kCommands[] = {
    {"think", soribe::engine::RunThink},
    {"perft", soribe::engine::RunPerft},
    {"play", soribe::engine::RunPlay},
    {"render", soribe::engine::RunRender},
};

}  // namespace

// Handles an empty command line and help itself, then passes the arguments after the subcommand's
// name to its handler: for "think --level 3", RunThink receives "--level" and "3".
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fputs("soribe-engine: missing command (try --help)\n", stderr);
    return soribe::engine::kBadInput;
  }
  // Help is recognised only as the first argument; "think --help" reaches Options, which rejects
  // it as an unknown option.
  if (args[0] == "--help" || args[0] == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  for (const Command& command : kCommands) {
    if (args[0] != command.name) continue;
    // Handlers report bad input by throwing UsageError; it is printed here with the subcommand's
    // name and gives status 2. Other exception types are not caught.
    try {
      return command.run({args.begin() + 1, args.end()});
    } catch (const soribe::engine::UsageError& e) {
      std::fprintf(stderr, "soribe-engine %s: %s\n", command.name, e.message.c_str());
      return soribe::engine::kBadInput;
    }
  }
  std::fprintf(stderr, "soribe-engine: unknown command '%s' (try --help)\n", args[0].c_str());
  return soribe::engine::kBadInput;
}
