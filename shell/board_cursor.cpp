#include "shell/board_cursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "game/computer.h"
#include "game/outcome.h"
#include "play/game.h"
#include "render/layout.h"
#include "res/access_strings.h"
#include "shell/board_accessible.h"
#include "shell/board_widget.h"
#include "shell/language.h"
#include "shell/spoken_notices.h"

namespace soribe {
namespace {

constexpr char kObjectName[] = "soribe-board-cursor";

// A yellow band between two black lines reads on every board style and
// disc colour.
const QColor kBandColour(255, 215, 0);
constexpr int kBandWidth = 3;
// How long a typed column letter waits for its row digit.
constexpr int kTypingMs = 1000;

}  // namespace

BoardCursor::BoardCursor(BoardWidget& board, Game& game)
    : QObject(&board), board_(board), game_(game) {
  setObjectName(kObjectName);
  board.setFocusPolicy(Qt::StrongFocus);
  board.installEventFilter(this);
  board.SetOverlayPainter([this](QPainter& painter) { Paint(painter); });
  retell_.setSingleShot(true);
  retell_.setInterval(0);
  connect(&retell_, &QTimer::timeout, this, [this] {
    if (!QApplication::activePopupWidget() && board_.isActiveWindow()) CursorMoved(board_);
  });
  hintDelay_.setSingleShot(true);
  hintDelay_.setInterval(kTypingMs);
  connect(&hintDelay_, &QTimer::timeout, this, [this] { game_.SuggestMove(); });
  game_.AddListener(this);
}

BoardCursor::~BoardCursor() { game_.RemoveListener(this); }

const TurnFlow& BoardCursor::Flow() const { return game_.flow(); }

BoardCursor* BoardCursor::Of(const QObject* board) {
  return board ? dynamic_cast<BoardCursor*>(
                     board->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly))
               : nullptr;
}

QRect BoardCursor::CellRect(Cell cell) {
  return QRect(layout::CellLeft(cell.x), layout::CellTop(cell.y), layout::kCellWidth,
               layout::kCellHeight);
}

bool BoardCursor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &board_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      return OnKey(static_cast<const QKeyEvent&>(*event));
    case QEvent::ShortcutOverride: {
      // H on the board may begin a cell's name: the board takes it before
      // the menu's hint does, and asks for the hint itself.
      const auto& key = static_cast<const QKeyEvent&>(*event);
      if (key.key() != Qt::Key_H || key.modifiers() != Qt::NoModifier ||
          Flow().phase() != GamePhase::kPlaying)
        return false;
      event->accept();
      return true;
    }
    case QEvent::FocusIn:
    case QEvent::ActivationChange:
      // The board gets the focus back as a box, a dialog or a menu closes,
      // often before a screen reader hears that the window is active
      // again, which it then reads alone: the cursor's cell is told after
      // that, once.
      retell_.start();
      return false;
    case QEvent::MouseButtonPress: {
      // The mouse takes over: the cursor hides, ready on the cell clicked.
      const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (const auto cell = layout::CellAt(Point{p.x(), p.y()})) {
        placed_ = true;
        MoveTo(*cell);
      }
      Hide();
      return false;
    }
    default:
      return false;
  }
}

// Before a game the view stays black: no key shows the cursor.
bool BoardCursor::OnKey(const QKeyEvent& key) {
  const bool backtab = key.key() == Qt::Key_Backtab;
  if (key.modifiers() & ~(backtab ? Qt::KeypadModifier | Qt::ShiftModifier : Qt::KeypadModifier))
    return false;
  if (Flow().phase() != GamePhase::kPlaying) return false;
  if (OnReadingKey(key.key())) return true;
  Cell to = cell_;
  switch (key.key()) {
    case Qt::Key_Left:
      to.x = std::max(0, to.x - 1);
      break;
    case Qt::Key_Right:
      to.x = std::min(kBoardSize - 1, to.x + 1);
      break;
    case Qt::Key_Up:
      to.y = std::max(0, to.y - 1);
      break;
    case Qt::Key_Down:
      to.y = std::min(kBoardSize - 1, to.y + 1);
      break;
    case Qt::Key_Home:
      to.x = 0;
      break;
    case Qt::Key_End:
      to.x = kBoardSize - 1;
      break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      if (!visible_) break;
      Press();
      return true;
    default:
      return false;
  }
  // The first key only shows where the cursor is, so that no key acts on
  // a cell the player has not seen. The cell was most likely the focus
  // already, which readers do not read again: it is said.
  if (!visible_) {
    Show();
    Say(QStringList{CellName(game_, cell_), CellDescription(Flow(), cell_)}.join(' ').trimmed());
    return true;
  }
  MoveTo(to);
  return true;
}

bool BoardCursor::OnReadingKey(int key) {
  const TurnFlow& flow = Flow();
  if (key >= Qt::Key_A && key <= Qt::Key_H) {
    TypeColumn(key - Qt::Key_A);
    return true;
  }
  if (key >= Qt::Key_1 && key <= Qt::Key_8 && typedColumn_) {
    TypeRow(key - Qt::Key_1);
    return true;
  }
  switch (key) {
    case Qt::Key_Tab:
      Jump(1);
      return true;
    case Qt::Key_Backtab:
      Jump(-1);
      return true;
    case Qt::Key_L:
      Say(LegalCellsText(flow));
      return true;
    case Qt::Key_S:
      Say(GameStatus(flow));
      return true;
    case Qt::Key_M:
      Say(LastTurnText(flow));
      return true;
    case Qt::Key_R:
      Say(RowText(flow, cell_.y));
      return true;
    case Qt::Key_V:
      Say(ColumnText(flow, cell_.x));
      return true;
    default:
      return false;
  }
}

// Where no human may play, Tab only says so.
void BoardCursor::Jump(int step) {
  const auto index = [](Cell c) { return c.y * kBoardSize + c.x; };
  for (int i = 1; i <= kCells; ++i) {
    const int at = ((index(cell_) + step * i) % kCells + kCells) % kCells;
    const Cell cell{at % kBoardSize, at / kBoardSize};
    if (!Flow().MayPlay(cell)) continue;
    placed_ = true;
    MoveTo(cell);
    if (!visible_) Show();
    return;
  }
  QApplication::beep();
  Say(LegalCellsText(Flow()));
}

void BoardCursor::TypeColumn(int x) {
  typedColumn_ = x;
  typedAt_.start();
  if (x == kBoardSize - 1)
    hintDelay_.start();
  else
    hintDelay_.stop();
}

void BoardCursor::TypeRow(int y) {
  hintDelay_.stop();
  const int x = *typedColumn_;
  typedColumn_.reset();
  if (typedAt_.elapsed() > kTypingMs) return;
  placed_ = true;
  MoveTo({x, y});
  if (!visible_) Show();
}

void BoardCursor::Say(const QString& text) {
  if (SpokenNotices* notices = SpokenNotices::Of(&board_)) notices->Say(text);
}

void BoardCursor::MoveTo(Cell cell) {
  if (cell == cell_) return;
  const Cell from = cell_;
  cell_ = cell;
  Changed(from);
}

void BoardCursor::Play(Cell cell) {
  placed_ = true;
  MoveTo(cell);
  const QRect r = CellRect(cell);
  board_.Click(r.center().x(), r.center().y());
}

// Only where a player of this window is to move does a key tell that no
// disc can go; while the computer moves, keys are ignored as clicks are.
void BoardCursor::Press() {
  const TurnFlow& flow = Flow();
  const Position& position = flow.position();
  if (!flow.Busy() && flow.IsHuman(position.SideToMove()) && !Judge(position).Over() &&
      !flow.MayPlay(cell_)) {
    QApplication::beep();
    Say(TrAccess(access_text::kCannotPlace));
    return;
  }
  Play(cell_);
}

void BoardCursor::Forget() {
  placed_ = false;
  Hide();
  Follow();
}

// At a human's turn, the first cell in reading order that the human may
// play, unless the player put the cursor on one; the computer's legal
// cells are no place to wait.
void BoardCursor::Follow() {
  const TurnFlow& flow = Flow();
  if (flow.phase() != GamePhase::kPlaying || (placed_ && flow.MayPlay(cell_))) return;
  for (int i = 0; i < kCells; ++i) {
    const Cell cell{i % kBoardSize, i / kBoardSize};
    if (flow.MayPlay(cell)) {
      MoveTo(cell);
      return;
    }
  }
}

void BoardCursor::Show() {
  placed_ = true;
  visible_ = true;
  board_.ShowOverlayChange(CellRect(cell_));
  CursorMoved(board_);
}

void BoardCursor::Hide() {
  if (!visible_) return;
  visible_ = false;
  board_.ShowOverlayChange(CellRect(cell_));
}

void BoardCursor::Changed(Cell from) {
  if (visible_) {
    board_.ShowOverlayChange(CellRect(from));
    board_.ShowOverlayChange(CellRect(cell_));
  }
  CursorMoved(board_);
}

void BoardCursor::Paint(QPainter& painter) const {
  if (!visible_) return;
  const QRect cell = CellRect(cell_);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.setPen(QPen(kBandColour, kBandWidth));
  const qreal band = 1 + kBandWidth / 2.0;
  painter.drawRect(QRectF(cell).adjusted(band, band, -band, -band));
  painter.setPen(QPen(Qt::black, 1));
  const qreal inner = 1 + kBandWidth + 0.5;
  painter.drawRect(QRectF(cell).adjusted(inner, inner, -inner, -inner));
  painter.restore();
}

}  // namespace soribe
