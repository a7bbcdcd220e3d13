#include "shell/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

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

// An item with its keys, the first of them shown beside it.
QAction* AddItem(QMenu& menu, const char* text, Command id, QList<QKeySequence> keys,
                 const CommandHandler& onCommand) {
  QAction* action = AddItem(menu, text, id, onCommand);
  action->setShortcuts(keys);
  return action;
}

}  // namespace

// The original items keep their places; the document commands and the
// menu of moves come after them.
void BuildMainMenu(QMenuBar& bar, const CommandHandler& onCommand) {
  QMenu* game = bar.addMenu(TrShell(kMenuGame));
  AddPlayModeMenu(*game, kMenuOnePlayer, Command::kOnePlayerStart, kMenuOnePlayerOptions,
                  Command::kOnePlayerOptions, onCommand);
  AddPlayModeMenu(*game, kMenuTwoPlayer, Command::kTwoPlayerStart, kMenuTwoPlayerOptions,
                  Command::kTwoPlayerOptions, onCommand);
  game->addSeparator();
  // The key that ends a program on every Linux desktop, shown beside it.
  AddItem(*game, kMenuExit, Command::kQuit, {Qt::CTRL | Qt::Key_Q}, onCommand);
  game->addSeparator();
  AddItem(*game, kMenuNew, Command::kNew, {Qt::CTRL | Qt::Key_N}, onCommand);
  AddItem(*game, kMenuOpen, Command::kOpen, {Qt::CTRL | Qt::Key_O}, onCommand);
  AddItem(*game, kMenuSave, Command::kSave, {Qt::CTRL | Qt::Key_S}, onCommand);
  AddItem(*game, kMenuSaveAs, Command::kSaveAs, {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, onCommand);

  QMenu* move = bar.addMenu(TrShell(kMenuMove));
  AddItem(*move, kMenuUndo, Command::kUndo, {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace},
          onCommand);
  AddItem(*move, kMenuRedo, Command::kRedo,
          {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y}, onCommand);
  AddItem(*move, kMenuHint, Command::kHint, {Qt::Key_H}, onCommand);
  move->addSeparator();
  AddItem(*move, kMenuShowLastMove, Command::kShowLastMove, onCommand)->setCheckable(true);
  AddItem(*move, kMenuDetailedSpeech, Command::kDetailedSpeech, onCommand)->setCheckable(true);

  QMenu* help = bar.addMenu(TrShell(kMenuHelp));
  AddItem(*help, kMenuAbout, Command::kAbout, onCommand);
  AddItem(*help, kMenuKeys, Command::kKeys, {Qt::Key_F1}, onCommand);
}

QAction* CommandAction(QMenuBar& bar, Command id) {
  for (QAction* top : bar.actions())
    for (QAction* a : top->menu()->actions())
      if (!a->menu() && !a->isSeparator() && a->data().toInt() == static_cast<int>(id)) return a;
  return nullptr;
}

void AddMenuBarKey(QWidget& window, QMenuBar& bar) {
  auto* action = new QAction(&window);
  action->setShortcut(Qt::Key_F10);
  action->setShortcutContext(Qt::WindowShortcut);
  // While F10's menus are open the menu bar has the focus, as Alt's
  // navigation gives it, so that going from one menu to the next does not
  // hand the focus back to the board in between; it goes back once the
  // last menu closes.
  auto back = std::make_shared<QPointer<QWidget>>();
  for (QAction* top : bar.actions()) {
    if (!top->menu()) continue;
    QObject::connect(top->menu(), &QMenu::aboutToHide, &bar, [&bar, back] {
      QTimer::singleShot(0, &bar, [&bar, back] {
        if (QApplication::activePopupWidget() || bar.window()->focusWidget() != &bar || !*back)
          return;
        (*back)->setFocus(Qt::PopupFocusReason);
        *back = nullptr;
      });
    });
  }
  QObject::connect(action, &QAction::triggered, &bar, [&bar, back] {
    if (bar.actions().isEmpty()) return;
    *back = bar.window()->focusWidget();
    bar.setFocus(Qt::MenuBarFocusReason);
    bar.setActiveAction(bar.actions().first());
  });
  window.addAction(action);
}

}  // namespace soribe
