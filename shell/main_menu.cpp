#include "shell/main_menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "res/command_ids.h"
#include "res/shell_strings.h"
#include "shell/language.h"

namespace soribe {
namespace {

using namespace shell_text;

// The item's command runs from the event loop, as a posted command does,
// once the menu has closed: a screen reader that chooses the item is
// answered at once, not when the command's dialog or question has been
// answered, which would leave the reader waiting on the program.
QAction* AddItem(QMenu& menu, const char* text, int id, const CommandHandler& onCommand) {
  QAction* action = menu.addAction(TrShell(text));
  action->setData(id);
  QObject::connect(
      action, &QAction::triggered, action, [onCommand, id] { onCommand(id); },
      Qt::QueuedConnection);
  return action;
}

// A pop-up with its "スタート" and options items.
void AddPlayModeMenu(QMenu& game, const char* title, int startId, const char* optionsText,
                     int optionsId, const CommandHandler& onCommand) {
  QMenu* mode = game.addMenu(TrShell(title));
  AddItem(*mode, kMenuStart, startId, onCommand);
  AddItem(*mode, optionsText, optionsId, onCommand);
}

struct Accelerator {
  QKeyCombination keys;
  int id;
  bool enabled;
};

// The framework's table. Only new, open and save have handlers; the edit
// keys reach no handler and the pane keys are disabled, as the window has
// no panes.
const Accelerator kAccelerators[] = {
    {Qt::CTRL | Qt::Key_N, ID_FILE_NEW, true},
    {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN, true},
    {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE, true},
    {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO, true},
    {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO, true},
    {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT, true},
    {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT, true},
    {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY, true},
    {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY, true},
    {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE, true},
    {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE, true},
    {QKeyCombination(Qt::Key_F6), ID_NEXT_PANE, false},
    {Qt::SHIFT | Qt::Key_F6, ID_PREV_PANE, false},
};

}  // namespace

void BuildMainMenu(QMenuBar& bar, const CommandHandler& onCommand) {
  QMenu* game = bar.addMenu(TrShell(kMenuGame));
  AddPlayModeMenu(*game, kMenuOnePlayer, ID_ONE_PLAYER_START, kMenuOnePlayerOptions,
                  ID_ONE_PLAYER_OPTIONS, onCommand);
  AddPlayModeMenu(*game, kMenuTwoPlayer, ID_TWO_PLAYER_START, kMenuTwoPlayerOptions,
                  ID_TWO_PLAYER_OPTIONS, onCommand);
  game->addSeparator();
  // The key that ends a program on every Linux desktop, shown beside it.
  AddItem(*game, kMenuExit, ID_APP_EXIT, onCommand)->setShortcut(Qt::CTRL | Qt::Key_Q);

  QMenu* help = bar.addMenu(TrShell(kMenuHelp));
  AddItem(*help, kMenuAbout, ID_APP_ABOUT, onCommand);
}

void AddMenuBarKey(QWidget& window, QMenuBar& bar) {
  auto* action = new QAction(&window);
  action->setShortcut(Qt::Key_F10);
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, &bar, [&bar] {
    if (!bar.actions().isEmpty()) bar.setActiveAction(bar.actions().first());
  });
  window.addAction(action);
}

void AddAccelerators(QWidget& window, const CommandHandler& onCommand) {
  for (const Accelerator& a : kAccelerators) {
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(a.keys));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setData(a.id);
    action->setEnabled(a.enabled);
    QObject::connect(action, &QAction::triggered, [onCommand, id = a.id] { onCommand(id); });
    window.addAction(action);
  }
}

}  // namespace soribe
