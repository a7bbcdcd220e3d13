// The engine's manual page and help keep up with the engine: every command
// and every option of the overview is in the command's own help, and all
// of them are described in the manual.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "tests/support/engine_run.h"

namespace soribe {
namespace {

using testing::RunEngine;
using testing::Slurp;

// Options in the help, "--name"; in roff a minus is written "\-".
std::set<std::string> OptionsIn(const std::string& help) {
  std::set<std::string> names;
  const std::regex option("--([a-z]+)");
  for (auto it = std::sregex_iterator(help.begin(), help.end(), option);
       it != std::sregex_iterator(); ++it)
    if ((*it)[1] != "help") names.insert((*it)[1]);
  return names;
}

TEST(EngineManual, DescribesEveryCommandAndOption) {
  const std::string manual = Slurp(SORIBE_ENGINE_MANUAL);
  ASSERT_FALSE(manual.empty());
  const std::string overview = RunEngine("--help").out;
  const std::regex commandLine("\n  ([a-z]+) ([^\n]*)");
  int commands = 0;
  for (auto it = std::sregex_iterator(overview.begin(), overview.end(), commandLine);
       it != std::sregex_iterator(); ++it, ++commands) {
    const std::string command = (*it)[1];
    EXPECT_NE(manual.find("\n.B " + command + "\n"), std::string::npos) << command;
    const std::set<std::string> options = OptionsIn(RunEngine(command + " --help").out);
    for (const std::string& name : OptionsIn((*it)[2]))
      EXPECT_TRUE(options.count(name)) << command << " --help lacks --" << name;
    for (const std::string& name : options)
      EXPECT_NE(manual.find("\\-\\-" + name), std::string::npos) << command << " --" << name;
  }
  EXPECT_EQ(commands, 5);
  EXPECT_NE(manual.find("\\-\\-version"), std::string::npos);
}

}  // namespace
}  // namespace soribe
