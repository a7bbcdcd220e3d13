// The board as screen readers see it: a table of 8 × 8 cells, each named
// by its place and what lies on it ("D3 プレイヤー１"), described as a
// legal move when it is one, and played by its press action as a click on
// it would. The board's description tells the counts and whose turn it is,
// or the result. Changed cells and the game's state are announced as they
// reach the screen; the keyboard's cursor cell is the focus.
#pragma once

#include <QString>

#include "game/cell.h"
#include "play/announcement.h"

class QObject;

namespace soribe {

class BoardWidget;
class BoardView;

// Lets Qt's accessibility ask the board for its table; done before the
// board widget exists, so that no plain widget interface is kept for it.
void InstallBoardAccessibility();

// The board's state may have changed: changed cells and the state of the
// game tell screen readers so.
void BoardChanged(BoardWidget& board);
// The keyboard's cursor moved: its cell becomes the focus.
void CursorMoved(BoardWidget& board);

// What a screen reader reads: a cell's name and description, and the
// state of the game.
QString CellName(const BoardView& view, Cell cell);
QString CellDescription(const BoardView& view, Cell cell);
QString GameStatus(const BoardView& view);
// What is said after a move, a pass or the end of a game.
QString AnnouncementText(const BoardView& view, const Announcement& announcement);

}  // namespace soribe
