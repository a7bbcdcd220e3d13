// The board as screen readers see it: a table of 8 × 8 cells, each named
// by its place and what lies on it ("D3 プレイヤー１"), described as a
// legal move when it is one, and played by its press action as a click on
// it would. The board's description tells the counts and whose turn it is,
// or the result. Changed cells and the game's state are announced as the
// game tells its news; the keyboard's cursor cell is the focus.
#pragma once

#include <QString>

#include "game/cell.h"
#include "play/announcement.h"
#include "play/game_listener.h"

class QObject;

namespace soribe {

class BoardWidget;
class Game;
class TurnFlow;

// Lets Qt's accessibility ask the board for its table; done before the
// board widget exists, so that no plain widget interface is kept for it.
void InstallBoardAccessibility();

// Tells screen readers of the board's changed cells and the game's state
// after each piece of the game's news.
class BoardAccessibility : private GameListener {
 public:
  BoardAccessibility(BoardWidget& board, Game& game);
  ~BoardAccessibility() override;
  BoardAccessibility(const BoardAccessibility&) = delete;
  BoardAccessibility& operator=(const BoardAccessibility&) = delete;

  // Tells screen readers what changed on the board and in the game.
  void Changed();

 private:
  void GameStarted() override { Changed(); }
  void PositionSet() override { Changed(); }
  void FirstMoverChosen() override { Changed(); }
  void MoveMade(const MoveResult&) override { Changed(); }
  void MoveShown(const MoveResult&) override { Changed(); }
  void TurnPassed(int) override { Changed(); }
  void PositionRestored() override { Changed(); }
  void InputAwaited() override { Changed(); }
  void GameOver(const Outcome&) override { Changed(); }

  BoardWidget& board_;
  Game& game_;
};
// The keyboard's cursor moved: its cell becomes the focus.
void CursorMoved(BoardWidget& board);

// What a screen reader reads: a cell's name and description, and the
// state of the game.
QString CellName(const Game& game, Cell cell);
QString CellDescription(const TurnFlow& flow, Cell cell);
QString GameStatus(const TurnFlow& flow);
// How a decided game ended, with the counts, the winner's first ("あなたの
// 勝ち 40対24"); empty while it goes on.
QString ResultText(const TurnFlow& flow);
// What the reading keys say: the cells a human of this window may play
// now, in reading order; a row or a column of the board.
QString LegalCellsText(const TurnFlow& flow);
QString RowText(const TurnFlow& flow, int y);
QString ColumnText(const TurnFlow& flow, int x);
QString LastTurnText(const TurnFlow& flow);
// How much is said after a move: briefly the move, what it turned and
// whose turn it is when that changes; in detail the counts too.
enum class Speech { kBrief, kDetailed };
// What is said after a move, a pass, the end of a game, undo and redo, and
// a game opened; each fact once, though a message box or the news that
// follows at once tells it too.
QString AnnouncementText(const TurnFlow& flow, const Announcement& announcement,
                         Speech speech = Speech::kDetailed);

}  // namespace soribe
