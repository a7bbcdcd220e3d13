// The engine's subcommands and the small pieces they share.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soribe::engine {

// Exit status for bad input; the message goes to standard error.
inline constexpr int kBadInput = 2;

// A usage or input error: one line on standard error, status 2.
struct UsageError {
  std::string message;
};

// "--name value" options and "--flag" switches after the subcommand.
class Options {
 public:
  // `valued` names options that take a value, `flags` those that do not.
  Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
          const std::vector<std::string>& flags);
  std::optional<std::string> Value(const std::string& name) const;
  bool Flag(const std::string& name) const;
  // The value as an int in [min, max], or `fallback` when absent.
  int Int(const std::string& name, int min, int max, int fallback) const;

 private:
  std::map<std::string, std::string> values_;
};

int RunThink(const std::vector<std::string>& args);
int RunPerft(const std::vector<std::string>& args);
int RunPlay(const std::vector<std::string>& args);
int RunRender(const std::vector<std::string>& args);

}  // namespace soribe::engine
