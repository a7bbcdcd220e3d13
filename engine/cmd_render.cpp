// render: the board view of a position as a PNG picture, painted by the
// program's own board painter on the headless platform.
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <cstdio>
#include <iostream>

#include "engine/commands.h"
#include "engine/position_text.h"
#include "platform/headless_platform.h"
#include "render/board_painter.h"
#include "res/sprite_sheets.h"
#include "shell/qt_image.h"

namespace soribe::engine {
namespace {

// The headless platform with the counts in the program's own font, so the
// picture looks like the window.
class PicturePlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void DrawText(Surface& target, int x, int y, const std::string& text, const TextFont& font,
                Rgb color, Rgb background) override {
    DrawSurfaceText(target, x, y, text, font, color, background);
  }
};

// "--discs P1,P2": the two players' disc types.
void ReadDiscs(const std::string& text, Settings& settings) {
  const auto bad = UsageError{
      "--discs must be two disc types 0-3 (blue, red, yellow, green) "
      "separated by a comma, such as 0,1"};
  if (text.size() != 3 || text[1] != ',') throw bad;
  for (int p = 1; p <= 2; ++p) {
    const char c = text[2 * (p - 1)];
    if (c < '0' || c >= '0' + kDiscTypes) throw bad;
    settings.styles[p] = c - '0';
  }
}

bool ReadOnOff(const std::string& name, const std::optional<std::string>& value, bool fallback) {
  if (!value) return fallback;
  if (*value == "on") return true;
  if (*value == "off") return false;
  throw UsageError{"--" + name + " must be on or off"};
}

// Only the picture goes to standard output and only errors to standard
// error; the offscreen platform's notes are not wanted there.
void DropQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

QByteArray Png(const Surface& window) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  ImageOf(window).save(&buffer, "PNG");
  return bytes;
}

}  // namespace

int RunRender(const std::vector<std::string>& args) {
  const Options options(args, {"style", "discs", "progress", "scale"}, {});
  const int scale = options.Int("scale", 1, 2, 1);
  Settings settings;
  settings.styles[0] = options.Int("style", 0, kBoardStyles - 1, settings.styles[0]);
  if (auto discs = options.Value("discs")) ReadDiscs(*discs, settings);
  settings.showProgress = ReadOnOff("progress", options.Value("progress"), settings.showProgress);

  Position position;
  if (std::string error = ReadPosition(std::cin, position); !error.empty()) throw UsageError{error};
  const GamePhase phase = GamePhase::kPlaying;

  // Text needs a GUI application; the engine never shows a window.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(DropQtNotes);
  int argc = 1;
  char name[] = "soribe-engine";
  char* argv[] = {name, nullptr};
  QGuiApplication application(argc, argv);

  PicturePlatform platform(scale);
  BoardPainter painter(platform, position, phase, settings);
  painter.OnPaint();
  const QByteArray png = Png(platform.Window());
  std::fwrite(png.constData(), 1, static_cast<std::size_t>(png.size()), stdout);
  return 0;
}

}  // namespace soribe::engine
