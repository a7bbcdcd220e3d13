// The board painter at 1× and at 2× (high-density screens), on the headless
// window: a whole-view paint during a game, one drawing pass of the flip
// ripple at its fullest (18 discs turning at once), and the sprite
// preparation. The ripple's 3 ms wait before each pass is not counted: the
// headless clock moves only when it is read.
#include <benchmark/benchmark.h>

#include "game/state.h"
#include "platform/headless_platform.h"
#include "render/board_painter.h"

namespace soribe::bench {
namespace {

// A game in mid play, painted once so that the sprites are ready.
struct PaintedView {
  explicit PaintedView(int scale) : platform(scale), painter(platform, game, settings) {
    game.NewGame();
    game.m_nPhase = kPhasePlaying;
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y) game.m_nBoard[x][y] = (x * 3 + y * 5) % 3;
    settings.m_bShowProgress = 1;
    settings.m_bAnimation = 1;
    painter.DrawBoard();
  }

  HeadlessPlatform platform;
  GameState game;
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
constexpr int kFullPassFlips = kMaxFlips;
constexpr int kDrawingPasses = 12;

void BM_RipplePass(benchmark::State& state) {
  PaintedView view(static_cast<int>(state.range(0)));
  GameState move = view.game;
  move.m_nTurn = 1;
  move.m_nFlips = kFullPassFlips;
  for (int i = 0; i < kFullPassFlips; ++i) {
    const Cell cell{i % kBoardSize, i / kBoardSize};
    move.m_ptFlip[i] = cell;
    move.m_nFlipFrom[i] = 2;
    move.m_nFlipDist[i] = 0;
    move.m_nBoard[cell.x][cell.y] = 1;
  }
  for (auto _ : state) {
    GameState game = move;
    view.painter.DrawMove(game, 7, 7);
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
