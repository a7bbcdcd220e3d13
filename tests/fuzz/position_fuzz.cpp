// The engine's think on any input: the first line holds the options, the
// rest is the position. The result is a clear error or a legal move for
// the side to move.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/commands.h"
#include "engine/move_code.h"
#include "engine/position_text.h"
#include "engine/think.h"
#include "game/position.h"

namespace {

// Deeper searches only take longer; they parse nothing more.
constexpr int kMaxFuzzDepth = 3;

void Check(bool condition) {
  if (!condition) std::abort();
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace soribe;
  using namespace soribe::engine;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t eol = input.find('\n');
  const std::vector<std::string> args = Words(input.substr(0, eol));
  const std::string text = eol == std::string::npos ? "" : input.substr(eol + 1);

  std::istringstream in(text);
  ThinkRequest request;
  try {
    request = ReadThinkRequest(args, in);
  } catch (const UsageError& e) {
    Check(!e.message.empty() && e.message.find('\n') == std::string::npos);
    return 0;
  }
  // The position the engine accepted, read again to judge the move.
  Position judge;
  Check(ParsePosition(text, judge).empty());
  Check(judge == request.position);

  if (request.depth > kMaxFuzzDepth) request.depth = kMaxFuzzDepth;
  const int code = ThinkMove(request, nullptr);
  Check(code >= 0 && code <= 77 && CodeCell(code).x < kBoardSize);
  Check(judge.IsLegal(CodeCell(code)));
  return 0;
}
