// The board widget's scaling of the 2x window to a screen at 150 %: the
// whole window (a full repaint) and the part one played disc changes.
#include <benchmark/benchmark.h>

#include <QImage>

#include "shell/area_scale.h"

namespace soribe::bench {
namespace {

constexpr QSize kWindow(1220, 954);
constexpr QSize kScreen(915, 716);

QImage Window() {
  QImage image(kWindow, QImage::Format_RGB32);
  for (int y = 0; y < kWindow.height(); ++y)
    for (int x = 0; x < kWindow.width(); ++x)
      image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
  return image;
}

void BM_ScaleWholeWindowTo150(benchmark::State& state) {
  const AreaScale scale(kWindow, kScreen, 0.75);
  const QImage window = Window();
  QImage shown(kScreen, QImage::Format_RGB32);
  for (auto _ : state) {
    scale.Scale(window, shown, shown.rect());
    benchmark::DoNotOptimize(shown.constBits());
  }
}
BENCHMARK(BM_ScaleWholeWindowTo150)->Unit(benchmark::kMillisecond);

// A board cell at 2x: 118 x 98 device pixels.
void BM_ScaleOneCellTo150(benchmark::State& state) {
  const AreaScale scale(kWindow, kScreen, 0.75);
  const QImage window = Window();
  QImage shown(kScreen, QImage::Format_RGB32);
  const QRect cell = scale.Covering(QRect(2 * 207, 2 * 217, 118, 98));
  for (auto _ : state) {
    scale.Scale(window, shown, cell);
    benchmark::DoNotOptimize(shown.constBits());
  }
}
BENCHMARK(BM_ScaleOneCellTo150)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace soribe::bench
