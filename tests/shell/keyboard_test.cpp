// The game without a mouse: the board's cursor, a whole game by keys, the
// menu's keys, and the board as a screen reader reads it through Qt's
// accessibility interfaces; on the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "game/outcome.h"
#include "render/layout.h"
#include "res/command_ids.h"
#include "settings/settings_file.h"
#include "shell/application.h"
#include "shell/board_accessible.h"
#include "shell/board_cursor.h"
#include "shell/spoken_notices.h"

namespace soribe {
namespace {

const std::vector<std::uint8_t> kDefaultSettings = {4, 1, 1, 1, 3, 2, 2, 1, 1,
                                                    4, 1, 1, 1, 2, 1, 1, 3, 2};

// Answers every message box that opens by a key, as a player without a
// mouse would: Y or N for a question, Return for an OK; and keeps the texts.
class KeyAnswers {
 public:
  explicit KeyAnswers(bool yes = true) : yes_(yes) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(1);
  }
  QStringList texts;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property(kAnswered).toBool()) return;
    box->setProperty(kAnswered, true);
    texts << box->text();
    const bool question = box->buttons().size() == 2;
    QTest::keyClick(box, question ? (yes_ ? Qt::Key_Y : Qt::Key_N) : Qt::Key_Return);
  }

  static constexpr char kAnswered[] = "soribe-test-answered";
  bool yes_;
  QTimer timer_;
};

// The program started in a fresh folder, its window active and the board
// focused; in Japanese, or in English where a test says so.
class Keyboard : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path().toStdString());
    std::ofstream("Set.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(kDefaultSettings.data()), kDefaultSettings.size());
    app_ = std::make_unique<Application>(QString(),
                                         english_ ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                  : QLocale(QLocale::Japanese, QLocale::Japan));
    ASSERT_TRUE(app_->Start({}));
    QApplication::setActiveWindow(app_->Window());
    Board()->setFocus();
  }
  void TearDown() override {
    app_.reset();
    std::filesystem::current_path(old_);
  }

  bool english_ = false;

  Application& App() { return *app_; }
  soribe::Game& View() { return *app_->GameShown(); }
  const Position& Game() { return View().flow().position(); }
  // Lets the event loop run until the computer has replied.
  void Settle() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().flow().Busy(); }, 10000));
  }
  // A board of player 1 in the five left columns and player 2 in the rest,
  // with the counts given.
  void SetSplitBoard(int count1, int count2) {
    Position p;
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) p.Set({x, y}, x < 5 ? kPlayer1 : kPlayer2);
    p.SetCount(kPlayer1, count1);
    p.SetCount(kPlayer2, count2);
    View().PlayFrom(p);
  }
  BoardWidget* Board() { return app_->Platform().Board(); }
  BoardCursor& Cursor() { return *BoardCursor::Of(Board()); }
  void Key(Qt::Key key) { QTest::keyClick(Board(), key); }

  // A one-player game at level 1 without animation, the player first,
  // started from the menu by keys.
  void StartByKeys() {
    SettingValues values = ToSettingValues(View().flow().level(), View().settings());
    values[kLevel] = 1;
    values[kAnimation] = 0;
    values[kHints] = 0;
    View().ApplySettings(values);
    // F10 opens ゲーム; Down and Return open 一人プレイ, whose first item
    // スタート Return chooses.
    QTest::keyClick(App().Window(), Qt::Key_F10);
    QWidget* game = QApplication::activePopupWidget();
    ASSERT_NE(game, nullptr);
    QTest::keyClick(game, Qt::Key_Down);
    QTest::keyClick(game, Qt::Key_Return);
    QWidget* onePlayer = QApplication::activePopupWidget();
    ASSERT_NE(onePlayer, game);
    KeyAnswers answers;
    QTest::keyClick(onePlayer, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return View().flow().phase() == GamePhase::kPlaying && !View().flow().Busy(); },
        5000));
    EXPECT_EQ(answers.texts,
              QStringList{english_ ? "Do you want to move first?" : "あなたが先手になりますか。"});
    QApplication::setActiveWindow(App().Window());
    ASSERT_TRUE(Board()->hasFocus());
  }

  // Moves the cursor to `to` by arrow keys, at most 14 of them.
  void ArrowsTo(Cell to) {
    for (int keys = 0; keys < 14; ++keys) {
      const Cell at = Cursor().At();
      if (at.x != to.x)
        Key(at.x < to.x ? Qt::Key_Right : Qt::Key_Left);
      else if (at.y != to.y)
        Key(at.y < to.y ? Qt::Key_Down : Qt::Key_Up);
    }
  }

  // The frame's yellow band in the shown picture, at the left edge of the
  // cell's middle row.
  bool FrameShownAt(Cell cell) {
    const QRect r = BoardCursor::CellRect(cell);
    const QImage shown = Board()->grab().toImage();
    return shown.pixelColor(r.left() + 2, r.center().y()) == QColor(255, 215, 0);
  }

 private:
  QTemporaryDir dir_;
  std::filesystem::path old_;
  std::unique_ptr<Application> app_;
};

TEST_F(Keyboard, WholeOnePlayerGameByKeys) {
  StartByKeys();
  ASSERT_EQ(View().flow().phase(), GamePhase::kPlaying);
  ASSERT_EQ(Game().Discs(), 4);
  ASSERT_FALSE(Cursor().Visible());

  // The first key shows the cursor on a legal cell and moves nothing.
  Key(Qt::Key_Right);
  ASSERT_TRUE(Cursor().Visible());
  const std::vector<Cell> legal = Game().LegalCells();
  EXPECT_NE(std::find(legal.begin(), legal.end(), Cursor().At()), legal.end());
  EXPECT_TRUE(FrameShownAt(Cursor().At()));

  KeyAnswers answers(false);
  int moves = 0;
  while (answers.texts.filter("勝ち").isEmpty() && answers.texts.filter("ドロー").isEmpty()) {
    ASSERT_LT(moves, 64);
    const std::vector<Cell> cells = Game().LegalCells();
    ASSERT_FALSE(cells.empty());
    const Cell target = cells.back();
    ArrowsTo(target);
    ASSERT_EQ(Cursor().At(), target);
    const int discs = Game().Discs();
    Key(moves % 2 ? Qt::Key_Space : Qt::Key_Return);
    ++moves;
    EXPECT_GT(Game().Discs(), discs);
    Settle();
    // After the computer's reply the cursor waits where the player may
    // play, shown there.
    if (!Judge(Game()).Over()) {
      EXPECT_TRUE(View().flow().MayPlay(Cursor().At()));
      EXPECT_TRUE(FrameShownAt(Cursor().At()));
    }
  }
  EXPECT_GE(moves, 10);
  EXPECT_TRUE(Judge(Game()).Over());
}

// From a cell, a key moves the cursor one step and stops at the edges;
// Home and End go to the row's ends.
TEST_F(Keyboard, KeysMoveTheCursorAndStopAtTheEdges) {
  struct Case {
    Cell from;
    Qt::Key key;
    Cell to;
  };
  const Case cases[] = {
      {{3, 3}, Qt::Key_Left, {2, 3}}, {{3, 3}, Qt::Key_Right, {4, 3}},
      {{3, 3}, Qt::Key_Up, {3, 2}},   {{3, 3}, Qt::Key_Down, {3, 4}},
      {{0, 5}, Qt::Key_Left, {0, 5}}, {{7, 5}, Qt::Key_Right, {7, 5}},
      {{4, 0}, Qt::Key_Up, {4, 0}},   {{4, 7}, Qt::Key_Down, {4, 7}},
      {{5, 6}, Qt::Key_Home, {0, 6}}, {{2, 1}, Qt::Key_End, {7, 1}},
  };
  StartByKeys();
  Key(Qt::Key_Down);  // shows the cursor
  ASSERT_TRUE(Cursor().Visible());
  for (const Case& c : cases) {
    Cursor().MoveTo(c.from);
    Key(c.key);
    EXPECT_EQ(Cursor().At(), c.to) << c.from.x << "," << c.from.y << " key " << c.key;
  }
}

// The frame is drawn on the screen only: the window surface, which the
// game's pictures are made of, stays as it was; the mouse hides the frame.
TEST_F(Keyboard, CursorIsAnOverlayThatTheMouseHides) {
  StartByKeys();
  const Surface before = App().Platform().Window();
  const QImage shownBefore = Board()->grab().toImage();
  Key(Qt::Key_Left);
  const Cell cell = Cursor().At();
  ASSERT_TRUE(FrameShownAt(cell));
  EXPECT_TRUE(App().Platform().Window() == before);
  EXPECT_NE(Board()->grab().toImage(), shownBefore);

  // A click on the board's margin hides the frame; nothing else changes.
  QTest::mouseClick(Board(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_FALSE(Cursor().Visible());
  EXPECT_EQ(Board()->grab().toImage(), shownBefore);
  EXPECT_EQ(Cursor().At(), cell);
}

// The first legal cell in reading order.
Cell FirstLegal(const Position& p) {
  std::vector<Cell> legal = p.LegalCells();
  return *std::min_element(legal.begin(), legal.end(), [](Cell a, Cell b) {
    return std::pair(a.y, a.x) < std::pair(b.y, b.x);
  });
}

// At a game's start the hidden cursor and the reader's focus are on the
// first legal cell, where the first key shows the frame; a new game
// forgets where the last one left the cursor.
TEST_F(Keyboard, CursorAndFocusStartOnTheFirstLegalCellOfEachGame) {
  StartByKeys();
  const Cell first = FirstLegal(Game());
  EXPECT_EQ(Cursor().At(), first);
  QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(Board())->focusChild();
  ASSERT_NE(focus, nullptr);
  EXPECT_TRUE(focus->text(QAccessible::Name)
                  .startsWith(QString("%1%2").arg(QChar('A' + first.x)).arg(first.y + 1)))
      << focus->text(QAccessible::Name).toStdString();
  Key(Qt::Key_Left);
  EXPECT_TRUE(Cursor().Visible());
  EXPECT_EQ(Cursor().At(), first);
  EXPECT_TRUE(FrameShownAt(first));

  // A restart after a move, then one of a game with no move yet.
  Key(Qt::Key_Return);
  Settle();
  for (bool moved : {true, false}) {
    if (!moved) Key(Qt::Key_Left);  // shows the cursor again
    ArrowsTo({0, 0});
    ASSERT_EQ(Cursor().At(), (Cell{0, 0}));
    {
      KeyAnswers answers;  // start over, and player 1 begins
      View().StartGame();
      Settle();
    }
    EXPECT_EQ(Cursor().At(), first) << "moved: " << moved;
    EXPECT_FALSE(Cursor().Visible());
  }
}

// Before a game the view stays black, whatever the keys.
TEST_F(Keyboard, NoFrameBeforeAGame) {
  const QImage shown = Board()->grab().toImage();
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Left, Qt::Key_Space, Qt::Key_End}) Key(key);
  EXPECT_FALSE(Cursor().Visible());
  EXPECT_EQ(Board()->grab().toImage(), shown);
}

// Return or Space where no disc can go says so and plays nothing; a click
// there stays silent.
TEST_F(Keyboard, KeyWhereNoDiscCanGoSaysSo) {
  const QString cannot = "ここには置けません";
  StartByKeys();
  SpokenNotices* announcer = SpokenNotices::Of(Board());
  ASSERT_NE(announcer, nullptr);
  Key(Qt::Key_Right);
  const Cell first = Cursor().At();
  ArrowsTo({3, 3});
  Key(Qt::Key_Return);
  EXPECT_EQ(Game().Discs(), 4);
  EXPECT_EQ(announcer->LastSaid(), cannot);

  ArrowsTo(first);
  Key(Qt::Key_Return);
  Settle();
  const QString reply = announcer->LastSaid();
  EXPECT_TRUE(reply.startsWith("コンピューター ")) << reply.toStdString();
  const int discs = Game().Discs();
  QTest::mouseClick(Board(), Qt::LeftButton, {}, BoardCursor::CellRect({3, 3}).center());
  EXPECT_EQ(announcer->LastSaid(), reply);
  Key(Qt::Key_Right);  // the click hid the cursor
  ArrowsTo({0, 0});
  Key(Qt::Key_Space);
  EXPECT_EQ(Game().Discs(), discs);
  EXPECT_EQ(announcer->LastSaid(), cannot);
}

// The player's move, then the computer's reply with its cell and whose
// turn it is, the counts on S; in a two-player game each player's move.
TEST_F(Keyboard, MovesAreAnnouncedWithWhoseTurnAndTheCounts) {
  StartByKeys();
  SpokenNotices* announcer = SpokenNotices::Of(Board());
  Key(Qt::Key_Right);
  Key(Qt::Key_Return);
  Settle();
  const QRegularExpression reply(
      "^コンピューター ([A-H])([1-8])、(\\d+)枚返しました。あなたの番です。$");
  const QRegularExpressionMatch m = reply.match(announcer->LastSaid());
  ASSERT_TRUE(m.hasMatch()) << announcer->LastSaid().toStdString();
  const Cell played{m.captured(1)[0].unicode() - 'A', m.captured(2).toInt() - 1};
  EXPECT_EQ(Game().At(played), kPlayer2);
  Key(Qt::Key_S);
  EXPECT_EQ(announcer->LastSaid(), QString("あなた：%1、コンピューター：%2。あなたの番です")
                                       .arg(Game().Count(kPlayer1))
                                       .arg(Game().Count(kPlayer2)));

  {
    KeyAnswers answers;  // start over, and player 1 begins
    View().StartTwoPlayerGame();
    Settle();
  }
  const Cell first = FirstLegal(Game());
  Key(Qt::Key_Right);
  Key(Qt::Key_Return);
  Settle();
  EXPECT_EQ(announcer->LastSaid(), QString("プレイヤー１ "
                                           "%1%2、1枚返しました。プレイヤー２の番です。")
                                       .arg(QChar('A' + first.x))
                                       .arg(first.y + 1));
}

// The reading keys at the start of a game, the player first: what each
// says, and where Tab, Shift+Tab and a typed name put the cursor.
TEST_F(Keyboard, ReadingAndJumpKeysTellTheBoard) {
  StartByKeys();
  SpokenNotices* notices = SpokenNotices::Of(Board());
  ASSERT_NE(notices, nullptr);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Cell cursor;       // where the cursor is after the key
    const char* said;  // what was said last, if the key says something
  };
  const Step steps[] = {
      {Qt::Key_M, {}, {4, 2}, "まだ手がありません"},
      {Qt::Key_L, {}, {4, 2}, "置ける所：E3、F4、C5、D6"},
      {Qt::Key_S, {}, {4, 2}, "あなた：2、コンピューター：2。あなたの番です"},
      {Qt::Key_Tab, {}, {5, 3}, nullptr},
      {Qt::Key_R, {}, {5, 3}, "4行目：空き3つ、あなた1つ、コンピューター1つ、空き3つ"},
      {Qt::Key_V, {}, {5, 3}, "F列：空き8つ"},
      {Qt::Key_Tab, {}, {2, 4}, nullptr},
      {Qt::Key_Tab, {}, {3, 5}, nullptr},
      {Qt::Key_Tab, {}, {4, 2}, nullptr},  // around to the first
      {Qt::Key_Backtab, Qt::ShiftModifier, {3, 5}, nullptr},
      {Qt::Key_A, {}, {3, 5}, nullptr},  // a column waits for its row
      {Qt::Key_8, {}, {0, 7}, nullptr},
      {Qt::Key_E, {}, {0, 7}, nullptr},
      {Qt::Key_4, {}, {4, 3}, nullptr},
      {Qt::Key_V, {}, {4, 3}, "E列：空き3つ、コンピューター1つ、あなた1つ、空き3つ"},
  };
  for (const Step& step : steps) {
    const QString before = notices->LastSaid();
    QTest::keyClick(Board(), step.key, step.modifiers);
    EXPECT_EQ(Cursor().At(), step.cursor) << QKeySequence(step.key).toString().toStdString();
    if (step.said)
      EXPECT_EQ(notices->LastSaid(), QString(step.said));
    else
      EXPECT_EQ(notices->LastSaid(), before) << QKeySequence(step.key).toString().toStdString();
  }
  EXPECT_TRUE(Cursor().Visible());
  EXPECT_TRUE(Board()->hasFocus());
}

// M repeats the player's last move with the computer's reply.
TEST_F(Keyboard, MSaysTheLastMoveAndTheReply) {
  StartByKeys();
  Key(Qt::Key_Return);  // shows the cursor
  Key(Qt::Key_Return);
  Settle();
  Key(Qt::Key_M);
  const QRegularExpression said(
      "^あなた E3、1枚返しました。 ?コンピューター ([A-H][1-8])、(\\d+)枚返しました。$");
  const QRegularExpressionMatch m = said.match(SpokenNotices::Of(Board())->LastSaid());
  ASSERT_TRUE(m.hasMatch()) << SpokenNotices::Of(Board())->LastSaid().toStdString();
  EXPECT_EQ(Game().At(m.captured(1)[0].unicode() - 'A', m.captured(1)[1].unicode() - '1'),
            kPlayer2);
}

// H asks for the hint once no row follows it; a row makes it a cell's name.
TEST_F(Keyboard, HIsAHintUnlessARowFollows) {
  StartByKeys();
  SpokenNotices* notices = SpokenNotices::Of(Board());
  Key(Qt::Key_H);
  Key(Qt::Key_3);
  EXPECT_EQ(Cursor().At(), (Cell{7, 2}));
  QTest::qWait(1200);
  EXPECT_FALSE(notices->LastSaid().startsWith("ヒント"));
  Key(Qt::Key_H);
  ASSERT_TRUE(QTest::qWaitFor([&] { return notices->LastSaid().startsWith("ヒント："); }, 3000));
  const QString cell = notices->LastSaid().mid(4);
  EXPECT_TRUE(View().flow().MayPlay({cell[0].unicode() - 'A', cell[1].unicode() - '1'}))
      << cell.toStdString();
}

// Escape cannot cancel a question: it says the question again, and the
// box waits for its answer.
TEST_F(Keyboard, EscapeOnAQuestionSaysItAgain) {
  StartByKeys();
  SpokenNotices* notices = SpokenNotices::Of(Board());
  View().StartOnePlayerGame();
  QMessageBox* box = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())); }, 5000));
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(notices->LastSaid(), "最初からやりますか");
  EXPECT_TRUE(box->isVisible());
  QTest::keyClick(box, Qt::Key_N);
  Settle();
}

// Undo and redo with nothing to take back or play again say so, though
// their items are greyed out.
TEST_F(Keyboard, UndoAndRedoWithNothingToDoSaySo) {
  StartByKeys();
  SpokenNotices* notices = SpokenNotices::Of(Board());
  QTest::keyClick(App().Window(), Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(notices->LastSaid(), "元に戻す手がありません");
  QTest::keyClick(App().Window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(notices->LastSaid(), "やり直す手がありません");
}

// Every kind of news in words, briefly and in detail: each fact said once,
// though a message box (a pass, the end) or the news that follows at once
// (the computer's reply) tells it too.
struct Wording {
  Announcement announcement;
  Speech speech;
  const char* said;
};

MoveResult Moved(int player, Cell cell) { return {.placed = cell, .player = player, .flips = {}}; }

void ExpectWords(const TurnFlow& flow, const std::vector<Wording>& table) {
  for (const Wording& w : table)
    EXPECT_EQ(AnnouncementText(flow, w.announcement, w.speech), QString(w.said)) << w.said;
}

using Kind = Announcement::Kind;
constexpr Speech kBrief = Speech::kBrief;
constexpr Speech kFull = Speech::kDetailed;
const MoveResult kYouE6 = Moved(kPlayer1, {4, 5});
const MoveResult kComputerF5 = Moved(kPlayer2, {5, 4});
const MoveResult kYouC4 = Moved(kPlayer1, {2, 3});

TEST_F(Keyboard, NewsInWords) {
  const Announcement move{.kind = Kind::kMove,
                          .player = kPlayer1,
                          .cell = {4, 2},
                          .turned = 1,
                          .toMove = kPlayer2,
                          .count1 = 4,
                          .count2 = 1,
                          .countsFollow = true};
  Announcement reply = move;
  reply.player = kPlayer2, reply.toMove = kPlayer1, reply.countsFollow = false;
  Announcement again = move;  // the computer must pass after it
  again.toMove = kPlayer1;
  const Announcement pass{.kind = Kind::kPass,
                          .player = kPlayer2,
                          .toMove = kPlayer1,
                          .count1 = 10,
                          .count2 = 20,
                          .inBox = true};
  Announcement foundPass = pass;
  foundPass.inBox = false;
  Announcement ownPass = pass;
  ownPass.player = kPlayer1, ownPass.toMove = kPlayer2;
  const Announcement end{
      .kind = Kind::kResult, .player = kPlayer1, .count1 = 40, .count2 = 24, .inBox = true};
  Announcement endOpened = end;
  endOpened.inBox = false;
  Announcement draw = endOpened;
  draw.player = 0, draw.count1 = 32, draw.count2 = 32;
  const Announcement undoOne{.kind = Kind::kRestored,
                             .turned = 11,
                             .toMove = kPlayer1,
                             .count1 = 9,
                             .count2 = 7,
                             .moves = {kYouE6},
                             .undone = true};
  Announcement undoTwo = undoOne;
  undoTwo.turned = 10, undoTwo.moves = {kYouE6, kComputerF5};
  Announcement undoMany = undoOne;
  undoMany.turned = 0, undoMany.moves = {kYouC4, kComputerF5, kComputerF5};
  Announcement redoToEnd = undoTwo;
  redoToEnd.undone = false, redoToEnd.turned = 60, redoToEnd.toMove = 0,
  redoToEnd.winner = kPlayer2;
  const Announcement opened{.kind = Kind::kOpened,
                            .turned = 12,
                            .toMove = kPlayer1,
                            .count1 = 9,
                            .count2 = 7,
                            .moves = {kYouE6, kComputerF5}};
  ExpectWords(
      View().flow(),
      {
          {move, kBrief, "あなた E3、1枚返しました。コンピューターの番です。"},
          {move, kFull, "あなた E3、1枚返しました。コンピューターの番です。"},
          {reply, kBrief, "コンピューター E3、1枚返しました。あなたの番です。"},
          {reply, kFull,
           "コンピューター E3、1枚返しました。あなたの番です。あなた：4、コンピューター：1。"},
          {again, kBrief, "あなた E3、1枚返しました。"},
          {again, kFull, "あなた E3、1枚返しました。あなたの番です。"},
          {pass, kBrief, "あなたの番です。"},
          {pass, kFull, "あなたの番です。あなた：10、コンピューター：20。"},
          {foundPass, kBrief, "コンピューターはパスです。あなたの番です。"},
          {ownPass, kFull, "コンピューターの番です。あなた：10、コンピューター：20。"},
          {end, kBrief, "あなた：40、コンピューター：24。"},
          {end, kFull, "あなた：40、コンピューター：24。"},
          {endOpened, kBrief, "あなたの勝ち。あなた：40、コンピューター：24。"},
          {draw, kFull, "ドロー。あなた：32、コンピューター：32。"},
          {undoOne, kBrief, "戻した手：あなた E6。あなたの番です。"},
          {undoTwo, kBrief, "戻した手：あなた E6、コンピューター F5。あなたの番です。"},
          {undoTwo, kFull,
           "戻した手：あなた E6、コンピューター "
           "F5。10手目の局面です。あなたの番です。あなた：9、コンピューター：7。"},
          {undoMany, kFull,
           "戻した手：あなた C4、コンピューター F5、コンピューター "
           "F5。最初の局面です。あなたの番です。あなた：9、コンピューター：7。"},
          {redoToEnd, kBrief,
           "やり直した手：あなた E6、コンピューター "
           "F5。コンピューターの勝ち。あなた：9、コンピューター：7。"},
          {opened, kBrief,
           "12手目の局面です。最後の手：あなた E6、コンピューター "
           "F5。あなたの番です。あなた：9、コンピューター：7。"},
          {{.kind = Kind::kSuggestion, .cell = {4, 2}, .toMove = kPlayer1}, kFull, "ヒント：E3"},
      });
}

// In a two-player game the box of a pass does not say who passes.
TEST_F(Keyboard, TwoPlayerPassesNameTheSideThatPasses) {
  {
    KeyAnswers answers;  // player 1 begins
    View().StartTwoPlayerGame();
    Settle();
  }
  ExpectWords(View().flow(),
              {
                  {{.kind = Kind::kPass, .player = kPlayer1, .toMove = kPlayer2, .inBox = true},
                   kBrief,
                   "プレイヤー１はパスです。プレイヤー２の番です。"},
              });
}

// F10 opens the first menu, Right the next ones; the board has the focus
// back once they close.
TEST_F(Keyboard, F10OpensTheMenuAndCtrlQEnds) {
  StartByKeys();
  ASSERT_TRUE(Board()->hasFocus());
  QTest::keyClick(App().Window(), Qt::Key_F10);
  QCoreApplication::processEvents();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->title(), "ゲーム");
  // Right goes on to the next menus, as from Alt's.
  for (const char* next : {"手", "ﾍﾙﾌﾟ"}) {
    QTest::keyClick(menu, Qt::Key_Right);
    QCoreApplication::processEvents();
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << next;
    EXPECT_EQ(menu->title(), next);
  }
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return Board()->hasFocus(); }, 1000))
      << "the board has the focus back";
  QAction* exit = nullptr;
  for (QAction* a : App().Window()->menuBar()->actions().first()->menu()->actions())
    if (a->data().toInt() == static_cast<int>(Command::kQuit)) exit = a;
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  QTest::keyClick(App().Window(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !App().Window()->isVisible(); }, 5000));
}

// A screen reader chooses a menu item through the item's press action; the
// call returns before the command opens its dialog, which then waits for
// the player as it would after a click.
TEST_F(Keyboard, MenuItemChosenByAScreenReaderReturnsAtOnce) {
  QMenu* onePlayer =
      App().Window()->menuBar()->actions().first()->menu()->actions().first()->menu();
  ASSERT_NE(onePlayer, nullptr);
  QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(onePlayer);
  ASSERT_NE(menu, nullptr);
  QAccessibleInterface* options = nullptr;
  for (int i = 0; i < menu->childCount(); ++i)
    if (menu->child(i)->text(QAccessible::Name) == "一人プレイのオプション")
      options = menu->child(i);
  ASSERT_NE(options, nullptr);
  ASSERT_NE(options->actionInterface(), nullptr);

  // Escape closes the dialog as soon as it shows.
  QStringList shown;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || !dialog->isVisible() || shown.contains(dialog->windowTitle())) return;
    shown << dialog->windowTitle();
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  closer.start(1);
  options->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(shown, QStringList{}) << "the dialog opened before the call returned";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
  EXPECT_EQ(shown, QStringList{"ﾀﾞｲｱﾛｸﾞ"});
  EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
}

// The board through Qt's accessibility interfaces, as a screen reader's
// bridge asks it.
TEST_F(Keyboard, BoardIsATableOf64NamedCellsThatPlayLikeClicks) {
  StartByKeys();
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Board());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Canvas);
  EXPECT_EQ(board->text(QAccessible::Name), "盤");
  EXPECT_EQ(board->text(QAccessible::Description), "あなた：2、コンピューター：2。あなたの番です");
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 8);
  EXPECT_EQ(table->columnCount(), 8);
  ASSERT_EQ(board->childCount(), 64);

  const std::vector<Cell> legal = Game().LegalCells();
  QStringList filled;
  int empty = 0;
  for (int i = 0; i < 64; ++i) {
    QAccessibleInterface* cell = board->child(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->parent(), board);
    EXPECT_EQ(board->indexOfChild(cell), i);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    const Cell at{place->columnIndex(), place->rowIndex()};
    EXPECT_EQ(table->cellAt(at.y, at.x), cell);
    const bool isLegal = std::find(legal.begin(), legal.end(), at) != legal.end();
    EXPECT_EQ(cell->text(QAccessible::Description), isLegal ? "置けます" : "") << i;
    const QString name = cell->text(QAccessible::Name);
    if (name.endsWith(" 空き"))
      ++empty;
    else
      filled << name;
  }
  EXPECT_EQ(empty, 60);
  filled.sort();
  EXPECT_EQ(filled,
            (QStringList{"D4 あなた", "D5 コンピューター", "E4 コンピューター", "E5 あなた"}))
      << "the start position, with player 1 on D4 and E5";

  // A cell's press action plays it as a click would; the computer answers.
  const Cell move = legal.front();
  QAccessibleInterface* cell = table->cellAt(move.y, move.x);
  QAccessibleActionInterface* action = cell->actionInterface();
  ASSERT_NE(action, nullptr);
  ASSERT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  action->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Game().Discs() == 6 && !View().flow().Busy(); }, 5000));
  EXPECT_TRUE(cell->text(QAccessible::Name).endsWith(" あなた"))
      << cell->text(QAccessible::Name).toStdString();
  EXPECT_TRUE(View().flow().MayPlay(Cursor().At()));
  EXPECT_TRUE(board->text(QAccessible::Description).endsWith("あなたの番です"));

  // The cursor cell is the focus.
  Key(Qt::Key_Up);
  Key(Qt::Key_Up);
  EXPECT_EQ(board->focusChild(), table->cellAt(Cursor().At().y, Cursor().At().x));
  EXPECT_TRUE(board->focusChild()->state().focused);
}

TEST_F(Keyboard, StatusTellsTheResult) {
  StartByKeys();
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Board());
  SetSplitBoard(40, 24);
  EXPECT_EQ(board->text(QAccessible::Description), "あなた：40、コンピューター：24。あなたの勝ち");
  EXPECT_EQ(board->child(0)->text(QAccessible::Description), "");
  SetSplitBoard(32, 32);
  EXPECT_EQ(board->text(QAccessible::Description), "あなた：32、コンピューター：32。ドロー");
}

// An accessible object's text, printable in a failure.
std::string Text(QAccessibleInterface* object, QAccessible::Text t) {
  return object->text(t).toStdString();
}

class KeyboardInEnglish : public Keyboard {
 protected:
  KeyboardInEnglish() { english_ = true; }
};

// On an English desktop a screen reader reads the board in English, from
// before the game through its end, in both modes.
TEST_F(KeyboardInEnglish, BoardReadsInTheGamesLanguage) {
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(Board());
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(Text(board, QAccessible::Name), "Board");
  EXPECT_EQ(Text(board, QAccessible::Description), "No game has started");

  StartByKeys();
  EXPECT_EQ(Text(board, QAccessible::Description), "You: 2, Computer: 2. You to move");
  QAccessibleTableInterface* table = board->tableInterface();
  ASSERT_NE(table, nullptr);
  struct Case {
    Cell cell;
    const char* name;
    const char* description;
  };
  const Case cases[] = {
      {{3, 2}, "D3 empty", ""},
      {{4, 2}, "E3 empty", "legal move"},
      {{3, 3}, "D4 You", ""},
      {{4, 3}, "E4 Computer", ""},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* cell = table->cellAt(c.cell.y, c.cell.x);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Text(cell, QAccessible::Name), c.name);
    EXPECT_EQ(Text(cell, QAccessible::Description), c.description) << c.name;
  }
  QAccessibleActionInterface* action = table->cellAt(2, 4)->actionInterface();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->localizedActionName(QAccessibleActionInterface::pressAction()).toStdString(),
            "Place");

  SetSplitBoard(40, 24);
  EXPECT_EQ(Text(board, QAccessible::Description), "You: 40, Computer: 24. Winner: You");
  SetSplitBoard(24, 40);
  EXPECT_EQ(Text(board, QAccessible::Description), "You: 24, Computer: 40. Winner: Computer");
  SetSplitBoard(32, 32);
  EXPECT_EQ(Text(board, QAccessible::Description), "You: 32, Computer: 32. Draw");

  {
    KeyAnswers answers;  // start over, and player 1 begins
    View().StartTwoPlayerGame();
    Settle();
  }
  SetSplitBoard(32, 32);
  EXPECT_EQ(Text(board, QAccessible::Description), "Player 1: 32, Player 2: 32. Draw");
  EXPECT_EQ(Text(table->cellAt(0, 0), QAccessible::Name), "A1 Player 1");
  EXPECT_EQ(Text(table->cellAt(7, 7), QAccessible::Name), "H8 Player 2");
}

// The spoken news and the reading keys in English, the player's own pass
// in the second person.
TEST_F(KeyboardInEnglish, NewsAndReadingKeysSpeakEnglish) {
  StartByKeys();
  ExpectWords(
      View().flow(),
      {
          {{.kind = Kind::kMove,
            .player = kPlayer2,
            .cell = {4, 2},
            .turned = 1,
            .toMove = kPlayer1,
            .count1 = 4,
            .count2 = 1},
           kFull,
           "Computer E3, 1 turned. You to move. You: 4, Computer: 1."},
          {{.kind = Kind::kPass,
            .player = kPlayer1,
            .toMove = kPlayer2,
            .count1 = 10,
            .count2 = 20},
           kFull,
           "You pass. Computer to move. You: 10, Computer: 20."},
          {{.kind = Kind::kPass, .player = kPlayer2, .toMove = kPlayer1},
           kBrief,
           "Computer passes. You to move."},
          {{.kind = Kind::kResult, .count1 = 32, .count2 = 32},
           kBrief,
           "Draw. You: 32, Computer: 32."},
          {{.kind = Kind::kRestored,
            .turned = 10,
            .toMove = kPlayer1,
            .moves = {kYouE6, kComputerF5},
            .undone = true},
           kBrief,
           "Taken back: You E6, Computer F5. You to move."},
          {{.kind = Kind::kRestored,
            .turned = 12,
            .toMove = kPlayer1,
            .moves = {kYouE6, kComputerF5}},
           kBrief,
           "Played again: You E6, Computer F5. You to move."},
          {{.kind = Kind::kOpened,
            .turned = 12,
            .toMove = kPlayer1,
            .count1 = 9,
            .count2 = 7,
            .moves = {kComputerF5}},
           kBrief,
           "Position after move 12. Last move: Computer F5. You to move. You: 9, Computer: 7."},
          {{.kind = Kind::kSuggestion, .cell = {4, 2}}, kBrief, "Hint: E3"},
      });
  SpokenNotices* notices = SpokenNotices::Of(Board());
  Key(Qt::Key_L);
  EXPECT_EQ(notices->LastSaid(), "Legal moves: E3, F4, C5, D6");
  Key(Qt::Key_E);
  Key(Qt::Key_4);
  Key(Qt::Key_R);
  EXPECT_EQ(notices->LastSaid(), "Row 4: empty 3, You 1, Computer 1, empty 3");
}

// Escape from Alt+G's menu (English has the access letters) leaves the menu bar with the focus; a
// key that opens a box from there must not leave the board without the keyboard once the box is
// answered.
TEST_F(KeyboardInEnglish, BoxOpenedFromTheMenuBarGivesTheBoardTheFocusBack) {
  StartByKeys();
  QTest::keyClick(App().Window(), Qt::Key_G, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 1000));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QTest::keyClick(menu, Qt::Key_Escape);
  ASSERT_TRUE(App().Window()->menuBar()->hasFocus());
  KeyAnswers answers(false);
  QTest::keyClick(App().Window()->menuBar(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.texts.isEmpty(); }, 5000));
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
  QApplication::setActiveWindow(App().Window());
  EXPECT_TRUE(QTest::qWaitFor([&] { return Board()->hasFocus(); }, 2000))
      << "active: " << (QApplication::activeWindow() == App().Window()) << ", focus on "
      << (App().Window()->focusWidget() ? App().Window()->focusWidget()->metaObject()->className()
                                        : "nothing");
}

}  // namespace
}  // namespace soribe
