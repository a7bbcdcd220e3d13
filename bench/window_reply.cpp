// soribe-window-bench: the computer's opening reply in the program's own
// window, with the default settings (progress bar and ripple on). Prints the
// processor time the whole process spends on each reply, all threads (Qt's
// included), next to the time it takes on the clock: the reply waits at
// least 300 ms, and waiting should cost no processor time.
// Usage: soribe-window-bench [replies]   (QT_QPA_PLATFORM as for the game)
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "settings/settings_file.h"
#include "shell/application.h"

namespace soribe {
namespace {

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; }

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
}

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int Run(int replies) {
  QTemporaryDir dir;
  if (!dir.isValid()) return 1;
  std::filesystem::current_path(dir.path().toStdString());
  Application app;
  app.Platform().WriteFile(kSettingsFile, EncodeSettings(kDefaultSettings));
  if (!app.Start({})) return 1;
  QApplication::processEvents();
  Game& view = *app.GameShown();
  const TurnFlow& flow = view.flow();
  std::vector<double> cpu;
  for (int i = 0; i < replies; ++i) {
    // The computer begins a one-player game: a click outside the board
    // hands it the turn, as the start command does.
    view.PlayFrom(Position::Start(kPlayer2));
    QApplication::processEvents();
    const double cpu0 = ProcessCpuSeconds();
    const double wall0 = WallSeconds();
    view.Click(Point{0, 0});
    QElapsedTimer waited;
    waited.start();
    while (flow.Busy() && waited.elapsed() < 10000)
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    const double wall = WallSeconds() - wall0;
    cpu.push_back(ProcessCpuSeconds() - cpu0);
    if (flow.position().Discs() != 5) {
      std::fprintf(stderr, "soribe-window-bench: the computer did not reply\n");
      return 1;
    }
    std::printf("reply %d: cpu %.3f s, wall %.3f s\n", i + 1, cpu.back(), wall);
    QApplication::processEvents();
  }
  std::sort(cpu.begin(), cpu.end());
  std::printf("median cpu %.3f s over %d replies\n", cpu[cpu.size() / 2], replies);
  return 0;
}

}  // namespace
}  // namespace soribe

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int replies = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  return soribe::Run(replies);
}
