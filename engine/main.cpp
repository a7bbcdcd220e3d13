// soribe-engine: the rules and the computer player from the command line.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/commands.h"
#include "engine/usage.h"

namespace {

using namespace soribe::engine;

constexpr int kWriteFailed = 1;

// Output that could not be written (a full disk, a closed pipe) is a
// failure of the command, told in one line.
int CheckOutput(const char* command, int status) {
  errno = 0;
  // Printed text may still sit in the stream's buffer, so a full disk can first show at this
  // flush.
  const bool flushed = std::fflush(stdout) == 0;
  if (flushed && !std::ferror(stdout)) return status;
  // The flush can succeed although an earlier write failed and set the stream's error flag; errno
  // then tells nothing about that write, and the message goes out without a reason.
  const int error = flushed ? 0 : errno;
  std::fprintf(stderr, "soribe-engine %s: cannot write standard output%s%s\n", command,
               error ? ": " : "", error ? std::strerror(error) : "");
  // A command that has already failed keeps its own status; a 0 becomes 1.
  return status == 0 ? kWriteFailed : status;
}

struct Command {
  const char* name;
  int (*run)(const std::vector<std::string>&);
  const char* help;
  // Makes --help add the description of the position format.
  bool readsPosition;
};

// replay takes a game record on standard input, not a position, hence its false.
constexpr Command kCommands[] = {
    {"think", RunThink, kThinkHelp, true},     {"perft", RunPerft, kPerftHelp, false},
    {"play", RunPlay, kPlayHelp, false},       {"render", RunRender, kRenderHelp, true},
    {"replay", RunReplay, kReplayHelp, false},
};

// Looks at every argument, so `perft 5 --help` prints the help and runs no search.
bool AsksForHelp(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& a) { return a == "--help" || a == "-h"; });
}

int Run(const Command& command, const std::vector<std::string>& args) {
  if (AsksForHelp(args)) {
    std::fputs(command.help, stdout);
    if (command.readsPosition) std::fputs(kPositionHelp, stdout);
    return 0;
  }
  try {
    // The command runs first, as an argument of CheckOutput; if it throws UsageError, the output
    // check is skipped and the status is 2.
    return CheckOutput(command.name, command.run(args));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "soribe-engine %s: %s\n", command.name, e.message.c_str());
    return kBadInput;
  }
}

}  // namespace

int main(int argc, char** argv) {
  // A closed pipe shows as a failed write, reported like any other.
  std::signal(SIGPIPE, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::fputs("soribe-engine: missing command (try --help)\n", stderr);
    return kBadInput;
  }
  if (args[0] == "--help" || args[0] == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args[0] == "--version") {
    std::puts("soribe-engine " SORIBE_VERSION);
    return 0;
  }
  // The name must match exactly, and the command gets what follows it: `perft 5` passes just "5".
  for (const Command& command : kCommands)
    if (args[0] == command.name) return Run(command, {args.begin() + 1, args.end()});
  std::fprintf(stderr, "soribe-engine: unknown command '%s' (try --help)\n", args[0].c_str());
  return kBadInput;
}
