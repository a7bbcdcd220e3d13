// The board painter at 1× and at 2× (high-density screens), on the headless
// window: a whole-view paint during a game, one drawing pass of the flip
// ripple at its fullest (18 discs turning at once), and the sprite
// preparation. The ripple's timer between passes plays no part: the passes
// are drawn one after the other.
#include <benchmark/benchmark.h>

#include "game/game_phase.h"
#include "game/move_result.h"
#include "game/position.h"
#include "platform/headless_platform.h"
#include "render/board_painter.h"
#include "render/ripple.h"

namespace soribe::bench {
namespace {

// A game in mid play, painted once so that the sprites are ready.
struct PaintedView {
  explicit PaintedView(int scale) : platform(scale), painter(platform, position, phase, settings) {
    position = Position::Start();
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y) position.Set({x, y}, (x * 3 + y * 5) % 3);
    settings.showProgress = 1;
    settings.animation = 1;
    painter.DrawBoard();
  }

  HeadlessPlatform platform;
  Position position;
  GamePhase phase = GamePhase::kPlaying;
  Settings settings;
  BoardPainter painter;
};

void BM_FullViewPaint(benchmark::State& state) {
  PaintedView view(static_cast<int>(state.range(0)));
  for (auto _ : state) view.painter.DrawBoard();
}
BENCHMARK(BM_FullViewPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Eighteen flips at distance 0 turn together: 12 drawing passes of 18
// copies each, the most a pass ever draws.
constexpr int kFullPassFlips = 18;  // the most discs one move can flip
constexpr int kDrawingPasses = 12;

void BM_RipplePass(benchmark::State& state) {
  PaintedView view(static_cast<int>(state.range(0)));
  MoveResult move{{7, 7}, kPlayer1, 1, {}};
  for (int i = 0; i < kFullPassFlips; ++i) {
    const Cell cell{i % kBoardSize, i / kBoardSize};
    move.flips.push_back({cell, 0, kPlayer2});
    view.position.Set(cell, kPlayer1);
  }
  view.position.Set(move.placed, kPlayer1);
  for (auto _ : state) {
    view.painter.DrawMoveStart(move);
    Ripple ripple(move);
    while (ripple.DrawNextPass(view.painter)) {
    }
    view.painter.DrawMoveEnd(move);
  }
  state.counters["per_pass"] = benchmark::Counter(
      kDrawingPasses, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RipplePass)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_PrepareSprites(benchmark::State& state) {
  PaintedView view(static_cast<int>(state.range(0)));
  for (auto _ : state) view.painter.PrepareSprites();
}
BENCHMARK(BM_PrepareSprites)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace soribe::bench
