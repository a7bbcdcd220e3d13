#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "res/shell_strings.h"
#include "shell/app_icon.h"
#include "shell/language.h"
#include "shell/qt_image.h"

namespace soribe {

MainWindow::MainWindow(QWidget* board, const CommandHandler& onCommand) {
  // Caption, system menu and minimize box; no sizing border, no maximize.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setWindowIcon(AppIcon(SurfaceScaleFor(devicePixelRatioF())));
  BuildMainMenu(*menuBar(), onCommand);
  AddMenuBarKey(*this, *menuBar());
  setCentralWidget(board);
  board->setFocus();
  setFixedSize(sizeHint());
  CentreOnScreen();
}

void MainWindow::ShowDocumentTitle(const QString& documentTitle, const QString& result) {
  // Qt shows "[*]" as a mark while the window is modified, else nothing.
  setWindowTitle(TrShell(shell_text::kAppTitle) + QString::fromUtf8(shell_text::kTitleSeparator) +
                 documentTitle + QStringLiteral("[*]") +
                 (result.isEmpty() ? QString() : TrShell(shell_text::kTitleResult).arg(result)));
}

void MainWindow::EnableCommand(Command id, bool enabled) {
  if (QAction* action = CommandAction(*menuBar(), id)) action->setEnabled(enabled);
}

void MainWindow::CheckCommand(Command id, bool checked) {
  if (QAction* action = CommandAction(*menuBar(), id)) action->setChecked(checked);
}

bool MainWindow::CommandChecked(Command id) {
  QAction* action = CommandAction(*menuBar(), id);
  return action && action->isChecked();
}

// The menu bar keeps the focus only while the player goes through it. A
// box opened from there (a key such as Ctrl+N after Escape from Alt's
// menu) or while the player was there would otherwise hand the focus back
// to the bar as it closes, out of its navigation, and no key would reach
// the board.
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowUnblocked && focusWidget() == menuBar() && centralWidget())
    centralWidget()->setFocus(Qt::OtherFocusReason);
  return QMainWindow::event(event);
}

// A disabled item's keys come here as plain keys, from the focused widget
// that did not want them.
void MainWindow::keyPressEvent(QKeyEvent* event) {
  const QKeySequence pressed(event->keyCombination());
  for (QAction* top : menuBar()->actions())
    for (QAction* item : top->menu()->actions())
      if (!item->isEnabled() && item->shortcuts().contains(pressed) && unavailable_) {
        unavailable_(static_cast<Command>(item->data().toInt()));
        return;
      }
  QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (closeGuard_ && !closeGuard_()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

QPoint MainWindow::FramePosition(const QRect& screen) {
  return {screen.x() + (screen.width() - kFrameWidth) / 2,
          screen.y() + (screen.height() - kFrameHeight) / 2};
}

// move() places the frame's top-left corner, as the window's creation
// parameters do.
void MainWindow::CentreOnScreen() {
  move(FramePosition(QGuiApplication::primaryScreen()->geometry()));
}

}  // namespace soribe
