// The keyboard's way onto the board: a cursor cell that the arrow keys,
// Home and End move and that Return or Space plays, as a click on the cell
// would. The cursor is a frame over the cell, drawn on the screen only,
// never into the window surface; it shows from the first key of a game and
// hides when the mouse is used. Until the player puts it somewhere, it waits
// on the first legal cell in reading order, and a new game sends it there
// again; whenever a human's turn comes with the cursor where that human
// cannot play, it goes there too. Screen readers take the cursor cell as
// the focus. Return or Space where no disc can go beeps and says so.
//
// Keys for those who cannot see the board: Tab and Shift+Tab jump to the
// next or previous cell a human may play, wrapping; L says those cells, S
// the counts and whose turn it is, M the last move with its replies, R and
// V the cursor's row and column; a
// column letter then a row digit within a second puts the cursor on that
// cell. H alone, no digit following within the second, asks for a hint.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

#include "game/cell.h"
#include "play/game_listener.h"

class QKeyEvent;
class QPainter;
class QRect;

namespace soribe {

class BoardWidget;
class Game;
class TurnFlow;

class BoardCursor : public QObject, private GameListener {
 public:
  // Becomes the board's child and follows the game, which must outlive it.
  BoardCursor(BoardWidget& board, Game& game);
  ~BoardCursor() override;

  // The cursor of this board, or nullptr.
  static BoardCursor* Of(const QObject* board);

  BoardWidget& Board() const { return board_; }
  const TurnFlow& Flow() const;
  const Game& Shown() const { return game_; }
  Cell At() const { return cell_; }
  bool Visible() const { return visible_; }

  // Puts the cursor on the cell; it shows there if it shows at all.
  void MoveTo(Cell cell);
  // Plays the cell as a left click on its middle does.
  void Play(Cell cell);

  // Where cell (x, y) lies in the board's client area.
  static QRect CellRect(Cell cell);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool OnKey(const QKeyEvent& key);
  bool OnReadingKey(int key);
  // The next (`step` 1) or previous (-1) cell a human may play, from the
  // cursor on in reading order.
  void Jump(int step);
  void TypeColumn(int x);
  void TypeRow(int y);
  void Say(const QString& text);
  void Press();
  void Show();
  void Hide();
  // GameListener: a new game forgets the old place; until the player puts
  // the cursor somewhere it follows the legal cells.
  void GameStarted() override { Forget(); }
  void PositionSet() override { Forget(); }
  void FirstMoverChosen() override { Follow(); }
  void MoveShown(const MoveResult&) override { Follow(); }
  void TurnPassed(int) override { Follow(); }
  void PositionRestored() override { Follow(); }
  void InputAwaited() override { Follow(); }
  void Forget();
  void Follow();
  void Paint(QPainter& painter) const;
  void Changed(Cell from);

  BoardWidget& board_;
  Game& game_;
  Cell cell_{3, 3};
  bool placed_ = false;  // the player has put the cursor somewhere
  bool visible_ = false;
  // A column letter typed, waiting for its row.
  std::optional<int> typedColumn_;
  QElapsedTimer typedAt_;
  // H waits this long for a row before it asks for a hint.
  QTimer hintDelay_;
  // Tells the cursor's cell again once the board is back in front.
  QTimer retell_;
};

}  // namespace soribe
