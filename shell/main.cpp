// ソリベ: the board game in one window.
#include <QApplication>

#include "shell/application.h"
#include "shell/bounded_teardown.h"
#include "shell/language.h"
#include "shell/settings_folder.h"

namespace {

// The name of the desktop entry, so that desktops match the window to it.
constexpr char kDesktopId[] = "io.github.soribe.Soribe";

// The installed game keeps its settings in the user's configuration folder,
// whatever folder the menu starts it in; the game in the build tree keeps
// them in the folder it is started from.
constexpr bool kInstalled = SORIBE_INSTALLED;

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QGuiApplication::setDesktopFileName(kDesktopId);
  int exitCode = 1;
  {
    soribe::Application theApp(kInstalled ? soribe::UserSettingsFolder() : QString(),
                               soribe::DesktopLanguage());
    if (theApp.Start(QApplication::arguments().mid(1))) exitCode = app.exec();
  }
  return soribe::BoundTeardown(exitCode);
}
