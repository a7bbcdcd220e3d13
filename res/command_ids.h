// Command ids of the menu and the accelerators.
#pragma once

namespace soribe {

// The game's own commands, handled by the board view.
inline constexpr int ID_ONE_PLAYER_OPTIONS = 32772;
inline constexpr int ID_ONE_PLAYER_START = 32776;
inline constexpr int ID_TWO_PLAYER_START = 32777;
inline constexpr int ID_TWO_PLAYER_OPTIONS = 32778;

// The framework's standard commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_EDIT_COPY = 57634;
inline constexpr int ID_EDIT_CUT = 57635;
inline constexpr int ID_EDIT_PASTE = 57637;
inline constexpr int ID_EDIT_UNDO = 57643;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;

}  // namespace soribe
