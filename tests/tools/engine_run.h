// Runs soribe-engine with arguments and standard input, capturing its output.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace soribe::testing {

struct EngineResult {
  // Stays -1 for a run that did not exit normally, such as one ended by a signal.
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A shell runs the command and splits args at spaces, so a caller must quote an argument that
// contains one. Separate files in a new directory keep standard output and standard error apart.
inline EngineResult RunEngine(const std::string& args, const std::string& input = "") {
  char dir[] = "/tmp/soribe-engine-test-XXXXXX";
  const std::string base = mkdtemp(dir);
  std::ofstream(base + "/in") << input;
  const std::string command = std::string(SORIBE_ENGINE) + " " + args + " < " + base +
                              "/in > " + base + "/out 2> " + base + "/err";
  EngineResult r;
  const int raw = std::system(command.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // Both files must be read before the directory is removed below.
  r.out = Slurp(base + "/out");
  r.err = Slurp(base + "/err");
  std::system(("rm -rf " + base).c_str());
  return r;
}

}  // namespace soribe::testing
