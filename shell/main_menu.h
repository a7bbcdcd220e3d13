// The menu and the keys of the main window. Every menu item sends its
// command from the event loop after the choice or its key has returned;
// the command is also kept in the action's data() so the structure can be
// checked.
#pragma once

#include <functional>

#include "res/command_ids.h"

class QAction;
class QMenuBar;
class QWidget;

namespace soribe {

using CommandHandler = std::function<void(Command)>;

void BuildMainMenu(QMenuBar& bar, const CommandHandler& onCommand);
// The menu item of the command, or nullptr.
QAction* CommandAction(QMenuBar& bar, Command id);
// F10 opens the menu bar's first menu, as on the desktops of Linux.
void AddMenuBarKey(QWidget& window, QMenuBar& bar);

}  // namespace soribe
