// Runs soribe-engine with arguments and standard input, capturing its output.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"

namespace soribe::testing {

struct EngineResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a shell command in which $ENGINE names the engine and $START a file
// holding `input`; standard output and error are captured unless the
// command sends them elsewhere.
inline EngineResult RunEngineShell(const std::string& command, const std::string& input = "") {
  const TempDir dir("soribe-engine-test");
  const std::filesystem::path in = dir.path() / "in";
  const std::filesystem::path script = dir.path() / "run.sh";
  const std::filesystem::path out = dir.path() / "out";
  const std::filesystem::path err = dir.path() / "err";
  std::ofstream(in) << input;
  std::ofstream(script) << "ENGINE='" << SORIBE_ENGINE << "'\nSTART='" << in.string() << "'\n"
                        << command << "\n";
  const std::string shell =
      "bash " + script.string() + " > " + out.string() + " 2> " + err.string();
  EngineResult r;
  const int raw = std::system(shell.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = Slurp(out);
  r.err = Slurp(err);
  return r;
}

inline EngineResult RunEngine(const std::string& args, const std::string& input = "") {
  return RunEngineShell("$ENGINE " + args + " < $START", input);
}

}  // namespace soribe::testing
