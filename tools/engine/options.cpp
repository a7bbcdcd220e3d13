/*
 * Turns a subcommand's arguments into a map from option name to text and reads values back from
 * it. The constructor rejects unknown names, while number ranges are checked only when Int is
 * called. Flags and valued options share the map, and a repeated option keeps its last value.
 */
#include <algorithm>
#include <charconv>

#include "tools/engine/commands.h"

namespace soribe::engine {

Options::Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                 const std::vector<std::string>& flags) {
  auto known = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An argument without leading dashes gets an empty name and so ends in the unknown-option
    // error.
    const std::string name = arg.rfind("--", 0) == 0 ? arg.substr(2) : "";
    if (known(flags, name)) {
      values_[name] = "";
    } else if (known(valued, name)) {
      if (i + 1 >= args.size()) throw UsageError{"option " + arg + " needs a value"};
      // Takes the next argument whatever it looks like: "--level --stats" stores "--stats" as the
      // level.
      values_[name] = args[++i];
    } else {
      throw UsageError{"unknown option '" + arg + "'"};
    }
  }
}

std::optional<std::string> Options::Value(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Options::Flag(const std::string& name) const { return values_.count(name) != 0; }

int Options::Int(const std::string& name, int min, int max, int fallback) const {
  const auto text = Value(name);
  if (!text) return fallback;
  int value = 0;
  const char* end = text->data() + text->size();
  auto [ptr, ec] = std::from_chars(text->data(), end, value);
  // Parsing stops at the first character that does not fit, so "4x" yields 4 with ptr short of end
  // and is refused.
  if (ec != std::errc() || ptr != end || value < min || value > max)
    throw UsageError{"--" + name + " must be a number from " + std::to_string(min) + " to " +
                     std::to_string(max)};
  return value;
}

}  // namespace soribe::engine
