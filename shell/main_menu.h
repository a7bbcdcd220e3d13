// The menu and the keys of the main window. Every menu item and key sends
// its command, a menu item from the event loop after the choice has
// returned; the command is also kept in the action's data() so the
// structure can be checked.
#pragma once

#include <functional>

#include "res/command_ids.h"

class QMenuBar;
class QWidget;

namespace soribe {

using CommandHandler = std::function<void(Command)>;

void BuildMainMenu(QMenuBar& bar, const CommandHandler& onCommand);
void AddShortcuts(QWidget& window, const CommandHandler& onCommand);
// F10 opens the menu bar's first menu, as on the desktops of Linux.
void AddMenuBarKey(QWidget& window, QMenuBar& bar);

}  // namespace soribe
