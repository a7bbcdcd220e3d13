// The menu and the accelerator table of the main window. Every menu item
// and accelerator sends its command id, a menu item from the event loop
// after the choice has returned; the id is also kept in the action's data()
// so the structure can be checked.
#pragma once

#include <functional>

class QMenuBar;
class QWidget;

namespace soribe {

using CommandHandler = std::function<void(int)>;

void BuildMainMenu(QMenuBar& bar, const CommandHandler& onCommand);
void AddAccelerators(QWidget& window, const CommandHandler& onCommand);
// F10 opens the menu bar's first menu, as on the desktops of Linux.
void AddMenuBarKey(QWidget& window, QMenuBar& bar);

}  // namespace soribe
