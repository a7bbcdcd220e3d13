// The engine's command-line options: "--name value", "--name=value" and
// "--flag" after the subcommand, and the one reader of numbers in them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace soribe::engine {

// A usage or input error: one line on standard error, status 2.
struct UsageError {
  std::string message;
};

// `text` as a whole number in [min, max]; anything else is a UsageError
// "<what> must be a number from <min> to <max>, not '<text>'".
long long ParseInteger(const std::string& what, const std::string& text, long long min,
                       long long max);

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

}  // namespace soribe::engine
