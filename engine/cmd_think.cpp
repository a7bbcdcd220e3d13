// think: the move the computer would play in a position.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>

#include "engine/commands.h"
#include "engine/think.h"

namespace soribe::engine {

int RunThink(const std::vector<std::string>& args) {
  ThinkRequest request = ReadThinkRequest(args, std::cin);
  std::int64_t nodes = 0;
  // The clock starts once the request has been read, so time spent waiting on standard input is
  // not counted.
  const auto start = std::chrono::steady_clock::now();
  const int code = ThinkMove(request, &nodes);
  const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::steady_clock::now() - start)
                      .count();
  std::printf("%d %d\n", code, request.depth);
  // The statistics go to standard error, which leaves standard output with just the move code and
  // the depth.
  if (request.stats)
    std::fprintf(stderr, "nodes %lld us %lld\n", static_cast<long long>(nodes),
                 static_cast<long long>(us));
  return 0;
}

}  // namespace soribe::engine
