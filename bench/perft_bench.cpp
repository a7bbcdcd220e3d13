// The bitboard move generator: leaves of the game tree per second from the
// start position.
#include <benchmark/benchmark.h>

#include "game/bitboard.h"
#include "game/perft.h"

namespace soribe::bench {
namespace {

void BM_Perft(benchmark::State& state) {
  const int depth = static_cast<int>(state.range(0));
  const Bitboard own = CellBit({3, 3}) | CellBit({4, 4});
  const Bitboard opp = CellBit({3, 4}) | CellBit({4, 3});
  std::uint64_t leaves = 0;
  for (auto _ : state) {
    leaves = Perft(own, opp, depth);
    benchmark::DoNotOptimize(leaves);
  }
  state.counters["leaves"] = static_cast<double>(leaves);
  state.counters["leaves/s"] = benchmark::Counter(static_cast<double>(leaves),
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Perft)->DenseRange(9, 11)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soribe::bench
