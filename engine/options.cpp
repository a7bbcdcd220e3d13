/*
 * Walks the arguments once, storing each "--name" in a map of name to text, and throws UsageError
 * at the first one that does not fit. The getters read that map; numbers are parsed and
 * range-checked when asked for, not during the walk.
 */
#include "engine/options.h"

#include <algorithm>
#include <charconv>

namespace soribe::engine {
namespace {

bool Listed(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

long long ParseInteger(const std::string& what, const std::string& text, long long min,
                       long long max) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars stops at the first character that is no part of the number, so "5x" leaves ptr
  // short of end and is refused; empty text and overflow show up in ec.
  if (ec != std::errc() || ptr != end || value < min || value > max)
    throw UsageError{what + " must be a number from " + std::to_string(min) + " to " +
                     std::to_string(max) + ", not '" + text + "'"};
  return value;
}

Options::Options(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                 const std::vector<std::string>& flags) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) throw UsageError{"unexpected argument '" + arg + "'"};
    const std::size_t equals = arg.find('=');
    const bool inlineValue = equals != std::string::npos;
    // For "--level=3" equals is 7, so five characters from position 2 give "level".
    const std::string name = arg.substr(2, inlineValue ? equals - 2 : std::string::npos);
    if (Listed(flags, name)) {
      if (inlineValue) throw UsageError{"option --" + name + " takes no value"};
      values_[name] = "";
    } else if (Listed(valued, name)) {
      if (inlineValue) {
        values_[name] = arg.substr(equals + 1);
      } else {
        if (i + 1 >= args.size()) throw UsageError{"option --" + name + " needs a value"};
        // The next argument is taken as it stands, even if it starts with "--"; advancing i keeps
        // it from being read as an option.
        values_[name] = args[++i];
      }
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

// fallback is returned without a range check; int bounds keep the narrowing cast lossless.
int Options::Int(const std::string& name, int min, int max, int fallback) const {
  const auto text = Value(name);
  if (!text) return fallback;
  return static_cast<int>(ParseInteger("--" + name, *text, min, max));
}

}  // namespace soribe::engine
