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
QAction* AddItem(QMenu& menu, const char* text, Command id, const CommandHandler& onCommand) {
  QAction* action = menu.addAction(TrShell(text));
  action->setData(static_cast<int>(id));
  QObject::connect(
      action, &QAction::triggered, action, [onCommand, id] { onCommand(id); },
      Qt::QueuedConnection);
  return action;
}

// A pop-up with its "スタート" and options items.
void AddPlayModeMenu(QMenu& game, const char* title, Command startId, const char* optionsText,
                     Command optionsId, const CommandHandler& onCommand) {
  QMenu* mode = game.addMenu(TrShell(title));
  AddItem(*mode, kMenuStart, startId, onCommand);
  AddItem(*mode, optionsText, optionsId, onCommand);
}

struct Shortcut {
  QKeyCombination keys;
  Command id;
};

// The keys of commands that have no menu item.
const Shortcut kShortcuts[] = {
    {Qt::CTRL | Qt::Key_N, Command::kNew},
    {Qt::CTRL | Qt::Key_O, Command::kOpen},
    {Qt::CTRL | Qt::Key_S, Command::kSave},
    {Qt::CTRL | Qt::Key_Z, Command::kUndo},
    {Qt::ALT | Qt::Key_Backspace, Command::kUndo},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Command::kRedo},
    {Qt::CTRL | Qt::Key_Y, Command::kRedo},
};

}  // namespace

void BuildMainMenu(QMenuBar& bar, const CommandHandler& onCommand) {
  QMenu* game = bar.addMenu(TrShell(kMenuGame));
  AddPlayModeMenu(*game, kMenuOnePlayer, Command::kOnePlayerStart, kMenuOnePlayerOptions,
                  Command::kOnePlayerOptions, onCommand);
  AddPlayModeMenu(*game, kMenuTwoPlayer, Command::kTwoPlayerStart, kMenuTwoPlayerOptions,
                  Command::kTwoPlayerOptions, onCommand);
  game->addSeparator();
  // The key that ends a program on every Linux desktop, shown beside it.
  AddItem(*game, kMenuExit, Command::kQuit, onCommand)->setShortcut(Qt::CTRL | Qt::Key_Q);

  QMenu* help = bar.addMenu(TrShell(kMenuHelp));
  AddItem(*help, kMenuAbout, Command::kAbout, onCommand);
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

void AddShortcuts(QWidget& window, const CommandHandler& onCommand) {
  for (const Shortcut& a : kShortcuts) {
    auto* action = new QAction(&window);
    action->setShortcut(QKeySequence(a.keys));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setData(static_cast<int>(a.id));
    QObject::connect(action, &QAction::triggered, [onCommand, id = a.id] { onCommand(id); });
    window.addAction(action);
  }
}

}  // namespace soribe
