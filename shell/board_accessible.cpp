/*
 * Presents the board widget to screen readers as a table of cells and puts the state of the game
 * into words. A factory installed in Qt creates the table for a board widget, the table registers
 * its cells, and both reach the game through the board's cursor. The table remembers the names,
 * descriptions and status last announced, so that a change in the game sends events for the
 * differences alone; a cursor move sends a focus event instead. The text functions further down
 * build summaries and spoken news from the turn flow, and the table takes its cell names and
 * status from them too.
 */
#include "shell/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <array>

#include "game/outcome.h"
#include "play/game.h"
#include "render/layout.h"
#include "res/access_strings.h"
#include "shell/board_cursor.h"
#include "shell/board_widget.h"
#include "shell/language.h"

namespace soribe {
namespace {

using namespace access_text;

// Cells in reading order: row by row from the top, left to right.
int IndexOf(Cell cell) { return cell.y * kBoardSize + cell.x; }
// The inverse of IndexOf: with a board size of 8, index 20 is x 4 and y 2, the cell named "E3",
// and 2 * 8 + 4 leads back to 20.
Cell CellOf(int index) { return {index % kBoardSize, index / kBoardSize}; }

QString ColumnName(int x) { return QString(QChar('A' + x)); }
QString RowName(int y) { return QString::number(y + 1); }
// "E3"
QString PlaceName(Cell cell) { return ColumnName(cell.x) + RowName(cell.y); }

// Whatever is not kPlayer1 gets the second side's name, so a winner of 0, a draw, has to be sorted
// out before this is called, as EndingText does.
QString SideName(const TurnFlow& flow, int player) {
  if (flow.TwoPlayer()) return TrAccess(player == kPlayer1 ? kPlayer1Name : kPlayer2Name);
  return TrAccess(player == kPlayer1 ? kYou : kComputer);
}

// Each arg() call fills the lowest-numbered marker still left, so name and count of the first side
// go to %1 and %2, those of the second to %3 and %4.
QString Counts(const TurnFlow& flow, int count1, int count2) {
  return TrAccess(kCounts)
      .arg(SideName(flow, kPlayer1))
      .arg(count1)
      .arg(SideName(flow, kPlayer2))
      .arg(count2);
}

// A legal move of a player of this window; the computer's choices are its
// own business.
QString Describe(const TurnFlow& flow, Cell cell) {
  return flow.MayPlay(cell) ? TrAccess(kLegalMove) : QString();
}

// The winner of a decided game, or a draw.
QString EndingText(const TurnFlow& flow, int winner) {
  return winner == 0 ? TrAccess(kDraw) : TrAccess(kWins).arg(SideName(flow, winner));
}

// Whose turn it is, or the result of a game that is over.
QString Result(const TurnFlow& flow) {
  // The outcome is judged from the position at the time of the call; this expects a game in play,
  // which GameStatus checks first.
  const Outcome outcome = Judge(flow.position());
  if (!outcome.Over()) return TrAccess(kToMove).arg(SideName(flow, flow.position().SideToMove()));
  return EndingText(flow, outcome.winner);
}

// Declared ahead because a cell refers to its table while the table creates the cells; the cell
// methods that look into the table are defined after it.
class BoardTable;

// One cell of the board; the table owns it.
class BoardCell : public QAccessibleInterface,
                  public QAccessibleTableCellInterface,
                  public QAccessibleActionInterface {
 public:
  BoardCell(const BoardTable& table, Cell cell) : table_(table), cell_(cell) {}

  bool isValid() const override;
  // There is no QObject behind a cell, so Qt cannot find its interface by object. It is reached by
  // the id that registering it gave.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // QAccessibleTableCellInterface
  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return cell_.x; }
  int rowIndex() const override { return cell_.y; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

  // QAccessibleActionInterface
  QStringList actionNames() const override { return {pressAction()}; }
  QString localizedActionName(const QString& name) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString& name) const override;

 private:
  // The cell uses the table for its state and its window, so the table must outlive it; the
  // table's destructor deletes the cells for that reason.
  const BoardTable& table_;
  const Cell cell_;
};

// A canvas with the table's interface: Orca reads a whole table row when
// the focus moves to another row of a table, so Up and Down would read
// eight cells; as a canvas it reads the one cell, as Left and Right do.
class BoardTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit BoardTable(BoardWidget* board) : QAccessibleWidget(board, QAccessible::Canvas) {
    // Registering hands the cell to Qt, which keeps it under the returned id until
    // deleteAccessibleInterface() removes and deletes it. The cell stores only the reference to
    // the table here, so the unfinished table is not used yet.
    for (int i = 0; i < kCells; ++i)
      ids_[i] = QAccessible::registerAccessibleInterface(new BoardCell(*this, CellOf(i)));
    // Taking the present state as already told keeps the first Announce() from reporting the whole
    // board. Without a cursor nothing is remembered, and the names then count as new later.
    Remember();
  }
  ~BoardTable() override {
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  // The cursor is the board's child and may go first.
  BoardCursor* Cursor() const { return BoardCursor::Of(widget()); }
  // The cast holds because the constructor accepts nothing but a BoardWidget.
  BoardWidget* Board() const { return static_cast<BoardWidget*>(widget()); }
  QAccessibleInterface* CellInterface(Cell cell) const {
    return QAccessible::accessibleInterface(ids_[IndexOf(cell)]);
  }

  // Tells screen readers what changed since they were last told.
  void Announce() {
    BoardCursor* cursor = Cursor();
    if (!cursor) return;
    const TurnFlow& flow = cursor->Flow();
    const Cell focus = cursor->At();
    for (int i = 0; i < kCells; ++i) {
      const Cell cell = CellOf(i);
      const QString name = CellName(cursor->Shown(), cell);
      const QString description = Describe(flow, cell);
      if (name != names_[i]) {
        names_[i] = name;
        QAccessibleEvent event(CellInterface(cell), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
      }
      // Readers read a cell's description as it takes the focus; only the
      // focused cell's change is worth an event.
      if (description != descriptions_[i]) {
        // The text is stored even when no event follows, so a cell away from the focus does not
        // send a late event for an old change.
        descriptions_[i] = description;
        if (cell != focus) continue;
        QAccessibleEvent event(CellInterface(cell), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
      }
    }
    const QString status = GameStatus(cursor->Flow());
    if (status != status_) {
      status_ = status;
      // The status is the description of the board as a whole, so the event names the widget and
      // not a cell.
      QAccessibleEvent event(widget(), QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
  }

  // The result is a bare pointer, so the cast to the exact interface has to happen here: with
  // several base classes, the table interface lies at another address than the object itself.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // With the cursor gone the board reports no children, and child() and indexOfChild() follow,
  // since both take their limit from this count.
  int childCount() const override { return Cursor() ? kCells : 0; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < childCount() ? CellInterface(CellOf(index)) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Cells are compared by registered id, whose place in the array is the child index that
    // child() accepts.
    for (int i = 0; i < childCount(); ++i)
      if (ids_[i] == QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child))) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Readers ask in screen coordinates, while the layout knows the board's own; a point outside
    // the cells gives no child.
    const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
    if (const auto cell = layout::CellAt(Point{p.x(), p.y()}); cell && Cursor())
      return CellInterface(*cell);
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    BoardCursor* cursor = Cursor();
    // The keyboard focus belongs to the widget, and the cursor tells which cell stands for it.
    // Without the widget's focus no cell has it either.
    return cursor && widget()->hasFocus() ? CellInterface(cursor->At()) : nullptr;
  }
  QString text(QAccessible::Text t) const override {
    BoardCursor* cursor = Cursor();
    switch (t) {
      case QAccessible::Name:
        return TrAccess(kBoard);
      case QAccessible::Description:
        return cursor ? GameStatus(cursor->Flow()) : QString();
      default:
        return QAccessibleWidget::text(t);
    }
  }

  // QAccessibleTableInterface: 8 rows and 8 columns, nothing to select.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (!Cursor() || row < 0 || row >= kBoardSize || column < 0 || column >= kBoardSize)
      return nullptr;
    // Rows and columns arrive in the opposite order to a Cell's x and y: row 2, column 4 is
    // Cell{4, 2}, or "E3".
    return CellInterface(Cell{column, row});
  }
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override { return ColumnName(column); }
  QString rowDescription(int row) const override { return RowName(row); }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return kBoardSize; }
  int rowCount() const override { return kBoardSize; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // What screen readers have been told so far.
  void Remember() {
    BoardCursor* cursor = Cursor();
    if (!cursor) return;
    const TurnFlow& flow = cursor->Flow();
    for (int i = 0; i < kCells; ++i) {
      names_[i] = CellName(cursor->Shown(), CellOf(i));
      descriptions_[i] = Describe(flow, CellOf(i));
    }
    status_ = GameStatus(cursor->Flow());
  }

  std::array<QAccessible::Id, kCells> ids_{};
  std::array<QString, kCells> names_;
  std::array<QString, kCells> descriptions_;
  QString status_;
};

// The table's own validity is tested first because Cursor() goes through the widget, which must
// still exist for that.
bool BoardCell::isValid() const { return table_.isValid() && table_.Cursor(); }

QWindow* BoardCell::window() const { return table_.window(); }

QAccessibleInterface* BoardCell::parent() const {
  // Qt is asked for the interface of the table's widget, which yields the pointer to non-const
  // that the cell's const reference cannot give.
  return QAccessible::queryAccessibleInterface(table_.object());
}

QString BoardCell::text(QAccessible::Text t) const {
  BoardCursor* cursor = table_.Cursor();
  if (!cursor) return {};
  switch (t) {
    case QAccessible::Name:
      return CellName(cursor->Shown(), cell_);
    case QAccessible::Description:
      return CellDescription(cursor->Flow(), cell_);
    default:
      return {};
  }
}

QRect BoardCell::rect() const {
  const QRect r = BoardCursor::CellRect(cell_);
  // CellRect is relative to the board; only the corner is moved to screen coordinates, and the
  // size is kept.
  return QRect(table_.Board()->mapToGlobal(r.topLeft()), r.size());
}

QAccessible::State BoardCell::state() const {
  QAccessible::State s;
  s.focusable = true;
  BoardCursor* cursor = table_.Cursor();
  // The same two conditions as in focusChild(), so the cell that calls itself focused is the one
  // the table names.
  s.focused = cursor && table_.Board()->hasFocus() && cursor->At() == cell_;
  return s;
}

void* BoardCell::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface)
    return static_cast<QAccessibleTableCellInterface*>(this);
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QString BoardCell::localizedActionName(const QString& name) const {
  return name == pressAction() ? TrAccess(kPlayCell) : QString();
}

// The click comes from the event loop, as a mouse's would: a reader's call
// returns at once, while the move, the computer's reply and their message
// boxes take their time.
void BoardCell::doAction(const QString& name) {
  if (name != pressAction()) return;
  QPointer<BoardWidget> board = table_.Board();
  // Copied because this cell may be deleted before the timer fires. The board is the timer's
  // context object, so the call is dropped if the board goes first.
  const Cell cell = cell_;
  QTimer::singleShot(0, board, [board, cell] {
    // The cursor is looked up only now, since it may have gone while the board stayed.
    if (BoardCursor* cursor = BoardCursor::Of(board)) cursor->Play(cell);
  });
}

QStringList BoardCell::keyBindingsForAction(const QString& name) const {
  return name == pressAction() ? QStringList{QStringLiteral("Return"), QStringLiteral("Space")}
                               : QStringList{};
}

BoardTable* TableOf(BoardWidget& board) {
  // Qt creates the table at the first request. It then remembers the current state, so an
  // Announce() right after finds nothing to tell. The result is null if the board's interface is
  // of another type.
  return dynamic_cast<BoardTable*>(QAccessible::queryAccessibleInterface(&board));
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* board = dynamic_cast<BoardWidget*>(object)) return new BoardTable(board);
  // Null tells Qt that this factory does not know the object, and other factories get their turn.
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  // The initializer of a local static runs once, so repeated calls do not install the factory
  // again.
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

BoardAccessibility::BoardAccessibility(BoardWidget& board, Game& game)
    : board_(board), game_(game) {
  // The game keeps a pointer to this listener until the destructor takes it back, so the game must
  // outlive this object.
  game_.AddListener(this);
}

BoardAccessibility::~BoardAccessibility() { game_.RemoveListener(this); }

void BoardAccessibility::Changed() {
  // Without a reader the remembered texts stay as they are; if one becomes active later, the next
  // call reports the differences gathered since then in one go.
  if (!QAccessible::isActive()) return;
  if (BoardTable* table = TableOf(board_)) table->Announce();
}

void CursorMoved(BoardWidget& board) {
  // A focus event while another widget has the keyboard would lead the reader away from it, so the
  // cursor moves silently then.
  if (!QAccessible::isActive() || !board.hasFocus()) return;
  BoardTable* table = TableOf(board);
  BoardCursor* cursor = BoardCursor::Of(&board);
  if (!table || !cursor) return;
  QAccessibleEvent event(table->CellInterface(cursor->At()), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

// The last move is named so where its marker is shown.
QString CellName(const Game& game, Cell cell) {
  const TurnFlow& flow = game.flow();
  const QString place = PlaceName(cell);
  if (flow.phase() != GamePhase::kPlaying) return place;
  const int owner = flow.position().At(cell);
  // Passing both texts in one arg() call fills the markers in a single pass, so a percent sign
  // inside the first text is not taken for a marker.
  const QString name = TrAccess(kCellName).arg(
      place, owner == kEmpty ? TrAccess(kEmptyCell) : SideName(flow, owner));
  if (game.presenter().LastMoveShown() && flow.LastMove() == cell)
    return TrAccess(kLastMoveCell).arg(name);
  return name;
}

QString CellDescription(const TurnFlow& flow, Cell cell) { return Describe(flow, cell); }

QString GameStatus(const TurnFlow& flow) {
  if (flow.phase() != GamePhase::kPlaying) return TrAccess(kNoGame);
  const Position& p = flow.position();
  return TrAccess(kStatus).arg(Counts(flow, p.Count(kPlayer1), p.Count(kPlayer2)), Result(flow));
}

QString ResultText(const TurnFlow& flow) {
  const std::optional<Outcome> result = flow.Result();
  if (!result) return {};
  const Position& p = flow.position();
  // The winner's count comes first: 24 to 40 for player 2 is told as 40 and 24. In a draw player 1
  // leads, though the order makes no difference to equal counts.
  const int first = result->winner == kPlayer2 ? kPlayer2 : kPlayer1;
  return TrAccess(kFinalScore)
      .arg(EndingText(flow, result->winner))
      .arg(p.Count(first))
      .arg(p.Count(Opponent(first)));
}

QString LegalCellsText(const TurnFlow& flow) {
  QStringList names;
  for (int i = 0; i < kCells; ++i)
    if (flow.MayPlay(CellOf(i))) names << PlaceName(CellOf(i));
  if (names.isEmpty()) return TrAccess(kNoLegalCells);
  return TrAccess(kLegalCells).arg(names.join(TrAccess(kListSeparator)));
}

namespace {

// The cells as runs of the same content: "空き2つ、あなた3つ".
QString Runs(const TurnFlow& flow, const std::array<Cell, kBoardSize>& cells) {
  QStringList runs;
  // The length of 0 keeps the first close() from adding a run before a cell has been counted.
  int owner = -1;
  int length = 0;
  const auto close = [&] {
    if (length > 0)
      runs << TrAccess(kRun)
                  .arg(owner == kEmpty ? TrAccess(kEmptyCell) : SideName(flow, owner))
                  .arg(length);
  };
  for (const Cell cell : cells) {
    const int at = flow.position().At(cell);
    if (at != owner) {
      close();
      owner = at;
      length = 0;
    }
    ++length;
  }
  // The loop closes a run only when the content changes, so the last one is still open here. For
  // two empty cells, three of player 1 and three empty ones, this call adds the final three.
  close();
  return runs.join(TrAccess(kListSeparator));
}

}  // namespace

QString RowText(const TurnFlow& flow, int y) {
  std::array<Cell, kBoardSize> cells;
  for (int x = 0; x < kBoardSize; ++x) cells[x] = {x, y};
  return TrAccess(kRowSummary).arg(RowName(y), Runs(flow, cells));
}

QString ColumnText(const TurnFlow& flow, int x) {
  std::array<Cell, kBoardSize> cells;
  for (int y = 0; y < kBoardSize; ++y) cells[y] = {x, y};
  return TrAccess(kColumnSummary).arg(ColumnName(x), Runs(flow, cells));
}

QString LastTurnText(const TurnFlow& flow) {
  // What has been said so far goes back in as the first part of the next sentence pair, so the
  // moves end up in playing order; simplified() then collapses the spaces that empty parts leave.
  QString said;
  for (const MoveResult& move : flow.LastTurnMoves())
    said = TrAccess(kNews).arg(said,
                               TrAccess(kMoved)
                                   .arg(SideName(flow, move.player), PlaceName(move.placed))
                                   .arg(static_cast<int>(move.flips.size())),
                               QString());
  return said.isEmpty() ? TrAccess(kNoMovesYet) : said.simplified();
}

namespace {

// "あなた E6、コンピューター F5"
QString MoveList(const TurnFlow& flow, const std::vector<MoveResult>& moves) {
  QStringList names;
  for (const MoveResult& move : moves)
    names << TrAccess(kPlayedMove).arg(SideName(flow, move.player), PlaceName(move.placed));
  return names.join(TrAccess(kListSeparator));
}

// Two sentences as the language joins them.
QString Join(const QString& first, const QString& second) {
  // Either part may be empty: the result is then the other one alone, without stray spaces at its
  // ends.
  return TrAccess(kNews).arg(first, second, QString()).simplified();
}

QString PositionText(int moves) {
  return moves == 0 ? TrAccess(kStartPosition) : TrAccess(kPositionAfter).arg(moves);
}

// The news itself, and whether the turn and the counts follow it.
struct Utterance {
  QString news;
  // Both hold unless a branch says otherwise. A finished game reached by redo sets only the turn
  // to false, so its counts are still spoken.
  bool turn = true;
  bool counts = true;
};

// Chooses the words and which additions belong to them; AnnouncementText then builds the turn and
// the counts and joins the three.
Utterance Compose(const TurnFlow& flow, const Announcement& a, Speech speech) {
  const bool detailed = speech == Speech::kDetailed;
  const QString who = SideName(flow, a.player);
  switch (a.kind) {
    case Announcement::Kind::kMove:
      // Brief speech names the next player only when the turn changes hands, so it leaves the turn
      // out when the same player moves again. Counts are for detailed speech, and not when the
      // announcement says they follow.
      return {TrAccess(kMoved).arg(who, PlaceName(a.cell)).arg(a.turned),
              detailed || a.toMove != a.player, detailed && !a.countsFollow};
    case Announcement::Kind::kPass: {
      // A one-player game's box names who passes: "パスします。" is the
      // computer's, "パスしてください。" the player's.
      QString news;
      // The news stays empty only for a pass shown in a box in a one-player game. Otherwise the
      // passing side is named, except that the player of a one-player game is addressed directly.
      if (!a.inBox || flow.TwoPlayer())
        news = flow.TwoPlayer() || a.player != kPlayer1 ? TrAccess(kPassed).arg(who)
                                                        : TrAccess(kYouPass);
      return {news, true, detailed};
    }
    case Announcement::Kind::kResult:
      // Here a.player is the winner, or 0 for a draw. With a box the sentence is left out and the
      // counts alone remain.
      return {a.inBox ? QString() : TrAccess(kSentence).arg(EndingText(flow, a.player)), false,
              true};
    case Announcement::Kind::kRestored: {
      QString news;
      if (!a.moves.empty())
        news = TrAccess(a.undone ? kUndoneMoves : kRedoneMoves).arg(MoveList(flow, a.moves));
      // For this kind and for an opened game a.turned is a number of moves, whereas for a move it
      // is the number of pieces turned.
      if (detailed) news = Join(news, PositionText(a.turned));
      // Redo to the end of the game: no box tells the result.
      if (a.toMove == 0)
        return {Join(news, TrAccess(kSentence).arg(EndingText(flow, a.winner))), false};
      return {news, true, detailed};
    }
    case Announcement::Kind::kOpened: {
      QString news = PositionText(a.turned);
      if (!a.moves.empty()) news = Join(news, TrAccess(kLastMoves).arg(MoveList(flow, a.moves)));
      return {news, true, true};
    }
    case Announcement::Kind::kSuggestion:
      return {TrAccess(kSuggested).arg(PlaceName(a.cell)), false, false};
  }
  // A kind without a case has no news of its own, but the turn and the counts are still spoken.
  return {};
}

}  // namespace

QString AnnouncementText(const TurnFlow& flow, const Announcement& announcement, Speech speech) {
  const Utterance said = Compose(flow, announcement, speech);
  QString turn;
  // A toMove of 0 means that nobody is to move, so no turn is named even where Compose asked for
  // one.
  if (said.turn && announcement.toMove != 0)
    turn = TrAccess(kSentence).arg(TrAccess(kToMove).arg(SideName(flow, announcement.toMove)));
  // The counts come from the announcement and not from the flow's position, so they belong to the
  // moment it describes.
  const QString counts =
      said.counts ? Counts(flow, announcement.count1, announcement.count2) : QString();
  return TrAccess(kNews).arg(said.news, turn, counts).simplified();
}

}  // namespace soribe
