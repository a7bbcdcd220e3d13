// The computer's search timed on positions from whole games: the fast
// search at every level and phase, the fast search against the literal one
// on the same positions, and the slowest move of whole games.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "bench/cpu_timer.h"
#include "bench/games.h"
#include "game/search.h"
#include "tests/support/reference_search.h"

namespace soribe::bench {
namespace {

constexpr int kLevels = 5;
constexpr int kGamesPerLevel = 4;
constexpr int kLiteralGames = 4;  // the literal search takes seconds per game
constexpr int kHeaviest = 10;
constexpr int kWholeGames = 20;

// Game phases by the disc total when the computer is to move.
struct Phase {
  const char* name;
  int fromDiscs;
  int toDiscs;
};
constexpr Phase kPhases[] = {
    {"opening", 5, 20}, {"midgame", 21, 47}, {"endgame", 48, 58}, {"last", 59, 63}};

std::uint32_t SeedFor(int level) { return 1000u + static_cast<std::uint32_t>(level); }

const std::vector<GamePosition>& PositionsAt(int level) {
  static std::array<std::vector<GamePosition>, kLevels + 1> cache;
  if (cache[level].empty()) cache[level] = ComputerPositions(level, kGamesPerLevel, SeedFor(level));
  return cache[level];
}

bool InPhase(const Position& p, const Phase& phase) {
  return p.Discs() >= phase.fromDiscs && p.Discs() <= phase.toDiscs;
}

std::vector<GamePosition> InPhase(const std::vector<GamePosition>& positions, const Phase& phase) {
  std::vector<GamePosition> chosen;
  for (const GamePosition& g : positions)
    if (InPhase(g.position, phase)) chosen.push_back(g);
  return chosen;
}

SearchControl Counting(std::int64_t& nodes) {
  SearchControl control;
  control.nodes = &nodes;
  return control;
}

// Runs the fast search over `positions` once per iteration.
void TimeThink(benchmark::State& state, const std::vector<GamePosition>& positions) {
  std::int64_t nodes = 0;
  const SearchControl control = Counting(nodes);
  for (auto _ : state) {
    for (const GamePosition& g : positions)
      benchmark::DoNotOptimize(Think(g.position, g.depth, control));
  }
  state.counters["positions"] = static_cast<double>(positions.size());
  state.counters["nodes/s"] =
      benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}

void BM_Think(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const Phase& phase = kPhases[state.range(1)];
  state.SetLabel(phase.name);
  TimeThink(state, InPhase(PositionsAt(level), phase));
}
BENCHMARK(BM_Think)
    ->ArgsProduct({{1, 2, 3, 4, 5}, {0, 1, 2, 3}})
    ->ArgNames({"level", "phase"})
    ->Unit(benchmark::kMillisecond);

// One literal search of a level-5 position, timed once.
struct LiteralRun {
  GamePosition position;
  std::int64_t nodes = 0;
  double us = 0;
};

const std::vector<LiteralRun>& LiteralLevelFive() {
  static std::vector<LiteralRun> runs;
  if (!runs.empty()) return runs;
  PlayGames(5, kLiteralGames, SeedFor(5), [](const Position& p, int depth) {
    LiteralRun run{{p, depth}};
    Cell choice;
    const SearchControl control = Counting(run.nodes);
    run.us = CpuMicroseconds([&] { choice = testing::ReferenceThink(p, depth, control); });
    runs.push_back(run);
    return choice;
  });
  return runs;
}

// The fast search's best time of a few runs, in µs, and its nodes.
std::pair<double, std::int64_t> FastRun(const GamePosition& g) {
  double best = 1e300;
  std::int64_t nodes = 0;
  const SearchControl control = Counting(nodes);
  for (int i = 0; i < 5; ++i) {
    nodes = 0;
    best = std::min(best, CpuMicroseconds([&] { Think(g.position, g.depth, control); }));
  }
  return {best, nodes};
}

// Both searches on the same positions: their total times, the ratio, the
// smallest ratio of any single position and the nodes per second of each.
void CompareWithLiteral(benchmark::State& state, const std::vector<LiteralRun>& runs) {
  double literalUs = 0, fastUs = 0, worstRatio = 1e300;
  std::int64_t literalNodes = 0, fastNodes = 0;
  for (auto _ : state) {
    literalUs = fastUs = 0;
    literalNodes = fastNodes = 0;
    worstRatio = 1e300;
    for (const LiteralRun& run : runs) {
      const auto [us, nodes] = FastRun(run.position);
      literalUs += run.us;
      literalNodes += run.nodes;
      fastUs += us;
      fastNodes += nodes;
      worstRatio = std::min(worstRatio, run.us / us);
    }
  }
  state.counters["positions"] = static_cast<double>(runs.size());
  state.counters["literal_ms"] = literalUs / 1e3;
  state.counters["fast_ms"] = fastUs / 1e3;
  state.counters["ratio"] = literalUs / fastUs;
  state.counters["worst_ratio"] = worstRatio;
  state.counters["literal_nodes/s"] = static_cast<double>(literalNodes) / literalUs * 1e6;
  state.counters["fast_nodes/s"] = static_cast<double>(fastNodes) / fastUs * 1e6;
}

void BM_FastAgainstLiteral(benchmark::State& state) {
  const Phase& phase = kPhases[state.range(0)];
  state.SetLabel(std::string("level 5 ") + phase.name);
  std::vector<LiteralRun> runs;
  for (const LiteralRun& run : LiteralLevelFive())
    if (InPhase(run.position.position, phase)) runs.push_back(run);
  CompareWithLiteral(state, runs);
}
BENCHMARK(BM_FastAgainstLiteral)->DenseRange(0, 3)->ArgName("phase")->Iterations(1);

// The level-5 positions where the literal search visits the most nodes.
void BM_FastAgainstLiteralHeaviest(benchmark::State& state) {
  std::vector<LiteralRun> runs = LiteralLevelFive();
  std::sort(runs.begin(), runs.end(),
            [](const LiteralRun& a, const LiteralRun& b) { return a.nodes > b.nodes; });
  runs.resize(std::min<std::size_t>(runs.size(), kHeaviest));
  std::string discs;
  for (const LiteralRun& run : runs) discs += std::to_string(run.position.position.Discs()) + " ";
  state.SetLabel("discs " + discs);
  CompareWithLiteral(state, runs);
}
BENCHMARK(BM_FastAgainstLiteralHeaviest)->Iterations(1);

// Whole games at one level: the slowest search of all the computer's moves
// and the disc total where it happened.
void BM_WholeGames(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  double slowestUs = 0, totalUs = 0;
  int slowestDiscs = 0, moves = 0;
  std::int64_t slowestNodes = 0, nodes = 0;
  for (auto _ : state) {
    const auto timed = [&](const Position& p, int depth) {
      std::int64_t moveNodes = 0;
      const SearchControl control = Counting(moveNodes);
      Cell choice;
      const double us = CpuMicroseconds([&] { choice = Think(p, depth, control); });
      ++moves;
      totalUs += us;
      nodes += moveNodes;
      if (us > slowestUs) {
        slowestUs = us;
        slowestDiscs = p.Discs();
        slowestNodes = moveNodes;
      }
      return choice;
    };
    PlayGames(level, kWholeGames, 2000u + static_cast<std::uint32_t>(level), timed);
  }
  state.counters["games"] = kWholeGames;
  state.counters["moves"] = moves;
  state.counters["slowest_ms"] = slowestUs / 1e3;
  state.counters["slowest_at_discs"] = slowestDiscs;
  state.counters["slowest_nodes"] = static_cast<double>(slowestNodes);
  state.counters["mean_us"] = totalUs / moves;
  state.counters["nodes/s"] = static_cast<double>(nodes) / totalUs * 1e6;
}
BENCHMARK(BM_WholeGames)
    ->DenseRange(1, 5)
    ->ArgName("level")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soribe::bench
