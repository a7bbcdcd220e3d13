// The application shell from start-up to its menus, keys and about box,
// on the offscreen platform.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "game/game_record.h"
#include "game/outcome.h"
#include "game/position.h"
#include "game/record_replay.h"
#include "res/command_ids.h"
#include "res/dialog_templates.h"
#include "settings/settings_file.h"
#include "shell/app_icon.h"
#include "shell/application.h"
#include "shell/board_accessible.h"
#include "shell/qt_dialog.h"
#include "shell/spoken_notices.h"
#include "shell/stepper.h"
#include "tests/support/board_points.h"
#include "tests/support/modal_helper.h"

namespace soribe {
namespace {

using testing::BoxAnswers;
using testing::ButtonWithText;
using testing::WhenModalOpens;

const std::vector<std::uint8_t> kDefaultSettings = {4, 1, 1, 1, 3, 2, 2, 1, 1,
                                                    4, 1, 1, 1, 2, 1, 1, 3, 2};

// Each test starts the program in a fresh current directory, with a good
// settings file unless it says otherwise.
class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path().toStdString());
  }
  void TearDown() override {
    app_.reset();
    std::filesystem::current_path(old_);
  }
  static void WriteSettings() {
    std::ofstream("Set.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(kDefaultSettings.data()), kDefaultSettings.size());
  }
  bool Start(const QStringList& arguments = {}) {
    app_.reset();
    app_ = std::make_unique<Application>();
    return app_->Start(arguments);
  }
  Application& App() { return *app_; }
  MainWindow& Frame() { return *app_->Window(); }
  QString Path(const char* name) const { return dir_.filePath(name); }
  soribe::Game& View() { return *app_->GameShown(); }
  const Position& Game() { return View().flow().position(); }
  // Lets the event loop run until the computer has replied and every move
  // has been shown.
  void Settle() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !View().flow().Busy(); }, 10000));
  }
  // One setting changed, as if "Set.ini" had held it.
  void ChangeSetting(int setting, int value) {
    SettingValues values = ToSettingValues(View().flow().level(), View().settings());
    values[setting] = value;
    View().ApplySettings(values);
  }
  // The 59 × 49 cell (x, y) of the window shows tile `tile` of the view's
  // tile sprites.
  bool CellShowsTile(int x, int y, int tile) {
    const Surface& tiles = View().presenter().painter().sprites().tiles;
    const Surface& window = app_->Platform().Window();
    for (int dy = 0; dy < 49; ++dy)
      for (int dx = 0; dx < 59; ++dx)
        if (window.GetPixel(30 + 59 * x + dx, 70 + 49 * y + dy) !=
            tiles.GetPixel(59 * tile + dx, dy))
          return false;
    return true;
  }
  // The window shows the board as the game has it: empty cells in the board
  // style, discs on their players' composite tiles.
  bool BoardShownAsItIs() {
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) {
        const int owner = Game().At(x, y);
        if (!CellShowsTile(x, y, owner == 0 ? View().settings().styles[0] : 9 + owner))
          return false;
      }
    return true;
  }
  // A one-player game at level 1 without animation, player 1 first, in
  // which player 1 has moved by a click on the board and the computer has
  // answered.
  void PlayAMove() {
    ChangeSetting(kLevel, 1);
    ChangeSetting(kAnimation, 0);
    std::vector<BoxAnswers::Step> yes(View().flow().phase() == GamePhase::kPlaying ? 2 : 1,
                                      {QString::fromUtf8("はい(Y)"), nullptr});
    BoxAnswers answers(yes);  // start over, when a game is in play; player 1 begins
    App().HandleCommand(Command::kOnePlayerStart);
    ASSERT_TRUE(answers.Finish());
    ClickFirstLegalCell();
    Settle();
    ASSERT_EQ(Game().Discs(), 6);
  }
  // A click on the first legal cell of the side to move, as the mouse
  // makes it.
  void ClickFirstLegalCell() {
    const Cell cell = Game().LegalCells()[0];
    const Point at = testing::CellCentre(cell.x, cell.y);
    QTest::mouseClick(App().Platform().Board(), Qt::LeftButton, {}, QPoint(at.x, at.y));
  }
  // The next file dialog gets `path` and is accepted.
  static void ChooseFileWhenAsked(const QString& path) {
    WhenModalOpens([path](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(path);
      static_cast<QDialog*>(dialog)->accept();
    });
  }
  // Clicks on every cell of the board, left waiting in the event queue as
  // clicks are while a handler runs.
  void QueueClicksOnEveryCell() {
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) {
        const QPointF at(30 + 59 * x + 29, 70 + 49 * y + 24);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
          QCoreApplication::postEvent(
              App().Platform().Board(),
              new QMouseEvent(type, at, App().Platform().Board()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier));
      }
  }
  void PressKeys(QKeyCombination keys) {
    QApplication::setActiveWindow(&Frame());
    QTest::keyClick(&Frame(), keys.key(), keys.keyboardModifiers());
    QCoreApplication::processEvents();  // the command comes from the event loop
  }

 private:
  QTemporaryDir dir_;
  std::filesystem::path old_;
  std::unique_ptr<Application> app_;
};

// One line per menu entry: its path, then " = id" for a command.
void ListMenu(const QList<QAction*>& actions, const QString& prefix, QStringList& out) {
  for (QAction* a : actions) {
    if (a->isSeparator()) {
      out << prefix + "-";
    } else if (a->menu()) {
      out << prefix + a->text();
      ListMenu(a->menu()->actions(), prefix + a->text() + " > ", out);
    } else {
      out << prefix + a->text() + " = " + QString::number(a->data().toInt());
    }
  }
}

TEST_F(Shell, MenuHasEveryItemWithItsCommand) {
  WriteSettings();
  ASSERT_TRUE(Start());
  QStringList menu;
  ListMenu(Frame().menuBar()->actions(), "", menu);
  const auto id = [](Command c) { return " = " + QString::number(static_cast<int>(c)); };
  const QStringList expected = {
      "ゲーム",
      "ゲーム > 一人プレイ",
      "ゲーム > 一人プレイ > スタート" + id(Command::kOnePlayerStart),
      "ゲーム > 一人プレイ > 一人プレイのオプション" + id(Command::kOnePlayerOptions),
      "ゲーム > 二人プレイ",
      "ゲーム > 二人プレイ > スタート" + id(Command::kTwoPlayerStart),
      "ゲーム > 二人プレイ > 二人プレイのオプション" + id(Command::kTwoPlayerOptions),
      "ゲーム > -",
      "ゲーム > 終了" + id(Command::kQuit),
      "ゲーム > -",
      "ゲーム > 新しいゲーム" + id(Command::kNew),
      "ゲーム > 開く…" + id(Command::kOpen),
      "ゲーム > 保存" + id(Command::kSave),
      "ゲーム > 名前を付けて保存…" + id(Command::kSaveAs),
      "手",
      "手 > 元に戻す" + id(Command::kUndo),
      "手 > やり直し" + id(Command::kRedo),
      "手 > ヒント" + id(Command::kHint),
      "手 > -",
      "手 > 最後の手を表示" + id(Command::kShowLastMove),
      "手 > 詳しく読み上げる" + id(Command::kDetailedSpeech),
      "ﾍﾙﾌﾟ",
      "ﾍﾙﾌﾟ > ソリベ のﾊﾞｰｼﾞｮﾝ情報" + id(Command::kAbout),
      "ﾍﾙﾌﾟ > キー操作の一覧" + id(Command::kKeys),
  };
  EXPECT_EQ(menu, expected);
}

// The items whose command can act now, by their texts.
QStringList EnabledItems(QMenuBar& bar) {
  QStringList enabled;
  for (Command c : {Command::kNew, Command::kOpen, Command::kSave, Command::kSaveAs, Command::kUndo,
                    Command::kRedo, Command::kHint, Command::kShowLastMove})
    if (CommandAction(bar, c)->isEnabled()) enabled << CommandAction(bar, c)->text();
  return enabled;
}

// Each item shows its key, and only what can act is enabled: no saving,
// hint or undo before a game; undo once a move is made, redo once it is
// taken back; nothing of the game while the computer replies or a
// question is open.
TEST_F(Shell, MenuItemsShowTheirKeysAndOfferOnlyWhatCanAct) {
  WriteSettings();
  ASSERT_TRUE(Start());
  QMenuBar& bar = *Frame().menuBar();
  EXPECT_EQ(CommandAction(bar, Command::kSaveAs)->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  EXPECT_EQ(CommandAction(bar, Command::kRedo)->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  EXPECT_EQ(CommandAction(bar, Command::kHint)->shortcut(), QKeySequence(Qt::Key_H));
  EXPECT_EQ(CommandAction(bar, Command::kKeys)->shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_TRUE(CommandAction(bar, Command::kShowLastMove)->isCheckable());
  const QString kNew = "新しいゲーム", kOpen = "開く…", kSave = "保存",
                kSaveAs = "名前を付けて保存…", kUndo = "元に戻す", kRedo = "やり直し",
                kHint = "ヒント", kLast = "最後の手を表示";
  struct State {
    const char* name;
    std::function<void()> reach;
    QStringList enabled;
  };
  const State states[] = {
      {"before a game", [] {}, {kNew, kOpen, kLast}},
      {"after a move",
       [&] {
         ChangeSetting(kHints, 0);
         PlayAMove();
       },
       {kNew, kOpen, kSave, kSaveAs, kUndo, kHint, kLast}},
      {"after undo",
       [&] { PressKeys(Qt::CTRL | Qt::Key_Z); },
       {kNew, kOpen, kSave, kSaveAs, kRedo, kHint, kLast}},
      {"while the computer replies", [&] { ClickFirstLegalCell(); }, {kLast}},
      {"after the reply", [&] { Settle(); }, {kNew, kOpen, kSave, kSaveAs, kUndo, kHint, kLast}},
      {"while a question is open",
       [&] {
         BoxAnswers answers({{QString::fromUtf8("いいえ(N)"), [&](QMessageBox*) {
                                EXPECT_EQ(EnabledItems(bar), QStringList{kLast});
                              }}});
         App().HandleCommand(Command::kOnePlayerStart);
         ASSERT_TRUE(answers.Finish());
         Settle();
       },
       {kNew, kOpen, kSave, kSaveAs, kUndo, kHint, kLast}},
  };
  for (const State& state : states) {
    state.reach();
    EXPECT_EQ(EnabledItems(bar), state.enabled) << state.name;
  }
}

TEST_F(Shell, WindowIsFixedWithTheBoardAsItsClientArea) {
  WriteSettings();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - 無題");
  EXPECT_EQ(Frame().centralWidget(), App().Platform().Board());
  EXPECT_EQ(Frame().centralWidget()->size(), QSize(610, 477));
  EXPECT_EQ(Frame().minimumSize(), Frame().maximumSize());
  // The frame's corner, as move() places it, centres the 620 × 525 frame on
  // the screen: (90, 137) on the offscreen 800 × 800 screen. A Wayland client
  // cannot place its window, so there the position goes unchecked.
  if (QGuiApplication::platformName() != "wayland") {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centred(screen.x() + (screen.width() - 620) / 2,
                         screen.y() + (screen.height() - 525) / 2);
    EXPECT_EQ(Frame().pos(), centred);
    EXPECT_EQ(Frame().frameGeometry().topLeft(), centred);
  }
  EXPECT_FALSE(Frame().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Frame().windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Frame().windowIcon().isNull());
  EXPECT_EQ(Frame().windowIcon().availableSizes(), (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
}

// Half the room a 620 × 525 frame leaves, truncated toward zero; a screen
// smaller than the frame leaves it partly off the screen.
TEST(FramePosition, CentresA620By525Frame) {
  EXPECT_EQ(MainWindow::FramePosition(QRect(0, 0, 1024, 768)), QPoint(202, 121));
  EXPECT_EQ(MainWindow::FramePosition(QRect(0, 0, 800, 600)), QPoint(90, 37));
  EXPECT_EQ(MainWindow::FramePosition(QRect(0, 0, 1280, 1024)), QPoint(330, 249));
  EXPECT_EQ(MainWindow::FramePosition(QRect(0, 0, 600, 400)), QPoint(-10, -62));
  EXPECT_EQ(MainWindow::FramePosition(QRect(1024, 0, 1024, 768)), QPoint(1226, 121));
}

TEST_F(Shell, FirstPaintShowsABlackView) {
  WriteSettings();
  ASSERT_TRUE(Start());
  const QImage shown = App().Platform().Board()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(609, 476), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(300, 240), QColor(0, 0, 0));
}

TEST_F(Shell, MissingSettingsAreReportedBeforeTheWindowShows) {
  bool windowShownDuringMessage = true;
  QString text;
  WhenModalOpens([&](QWidget* modal) {
    text = static_cast<QMessageBox*>(modal)->text();
    windowShownDuringMessage = false;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<QMainWindow*>(w) && w->isVisible()) windowShownDuringMessage = true;
    ButtonWithText(modal, "OK")->click();
  });
  ASSERT_TRUE(Start());
  EXPECT_EQ(text, "設定ファイルがなくなっています。設定をデフォルトの値にします。");
  EXPECT_FALSE(windowShownDuringMessage);
  EXPECT_TRUE(Frame().isVisible());
}

TEST_F(Shell, AboutBoxShowsIconVersionAndOk) {
  WriteSettings();
  ASSERT_TRUE(Start());
  QString caption;
  QStringList texts;
  bool hasIcon = false;
  WhenModalOpens([&](QWidget* modal) {
    caption = modal->windowTitle();
    for (QLabel* label : modal->findChildren<QLabel*>()) {
      if (!label->pixmap().isNull())
        hasIcon = label->pixmap().size() == QSize(32, 32);
      else
        texts << label->text();
    }
    for (QPushButton* b : modal->findChildren<QPushButton*>()) texts << b->text();
    ButtonWithText(modal, "OK")->click();
  });
  App().HandleCommand(Command::kAbout);
  EXPECT_EQ(caption, "ソリベのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(texts, (QStringList{"ソリベ Version 1.0", "OK"}));
  EXPECT_TRUE(hasIcon);
}

// The line of moves, as other programs write a game: 14 discs,
// player 2 began.
constexpr char kTenMoves[] = "f5d6c3d3c4f4f6f3e6e7\n";

TEST_F(Shell, CommandLineRecordOpensItsGameAndBecomesTheTitle) {
  WriteSettings();
  std::ofstream("game.txt") << kTenMoves;
  ASSERT_TRUE(Start({Path("game.txt")}));
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - game.txt");
  EXPECT_EQ(Game().Discs(), 14);
  EXPECT_EQ(Game().Count(kPlayer1), 8);
  EXPECT_EQ(Game().Count(kPlayer2), 6);
  EXPECT_TRUE(View().flow().TwoPlayer());
}

// A whole game between two players, each playing its first legal cell, as
// a record.
std::string WholeGameRecord() {
  GameRecord record;
  Position p = Position::Start(record.first);
  for (;;) {
    const Outcome outcome = Judge(p);
    if (outcome.Over()) break;
    if (outcome.mustPass) {
      p.Pass();
      continue;
    }
    record.moves.push_back(p.LegalCells().front());
    p.Play(record.moves.back());
  }
  return WriteGameRecord(record);
}

// The title says how a decided game ended, the winner's count first, as
// long as the board shows its end.
TEST_F(Shell, TitleShowsTheResultOfADecidedGame) {
  WriteSettings();
  std::ofstream("done.txt") << WholeGameRecord();
  ASSERT_TRUE(Start({Path("done.txt")}));
  const Outcome outcome = Judge(Game());
  ASSERT_TRUE(outcome.Over());
  const int winner = outcome.winner == kPlayer2 ? kPlayer2 : kPlayer1;
  const QString result = outcome.winner == 0
                             ? QString("ドロー")
                             : QString("プレイヤー%1の勝ち").arg(winner == kPlayer1 ? "１" : "２");
  EXPECT_EQ(Frame().windowHandle()->title(), QString("ソリベ - done.txt（%1 %2対%3）")
                                                 .arg(result)
                                                 .arg(Game().Count(winner))
                                                 .arg(Game().Count(3 - winner)));
  PressKeys(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - done.txt*");
  PressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  EXPECT_TRUE(Frame().windowHandle()->title().startsWith("ソリベ - done.txt（"));
}

// The choice lives in "View.ini" beside "Set.ini", whose bytes stay as
// they were; the next start shows it again, and the screen reader names
// the marked cell.
TEST_F(Shell, ShowingTheLastMoveIsKeptBesideTheSettings) {
  WriteSettings();
  ASSERT_TRUE(Start());
  QAction* item = CommandAction(*Frame().menuBar(), Command::kShowLastMove);
  EXPECT_FALSE(item->isChecked());
  EXPECT_FALSE(View().presenter().LastMoveShown());
  PlayAMove();
  item->trigger();
  QCoreApplication::processEvents();
  EXPECT_TRUE(View().presenter().LastMoveShown());
  const Cell reply = *View().flow().LastMove();
  EXPECT_TRUE(CellName(View(), reply).endsWith(" 最後の手"))
      << CellName(View(), reply).toStdString();
  std::ifstream settings("Set.ini", std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(settings)), {});
  EXPECT_EQ(bytes, kDefaultSettings);
  EXPECT_TRUE(std::filesystem::exists("View.ini"));

  ASSERT_TRUE(Start());
  EXPECT_TRUE(CommandAction(*Frame().menuBar(), Command::kShowLastMove)->isChecked());
  EXPECT_TRUE(View().presenter().LastMoveShown());
  CommandAction(*Frame().menuBar(), Command::kShowLastMove)->trigger();
  QCoreApplication::processEvents();
  ASSERT_TRUE(Start());
  EXPECT_FALSE(View().presenter().LastMoveShown());
}

// Brief until chosen: the move and whose turn; in detail the counts too.
// The choice is kept in "View.ini" and shown by the menu's check.
TEST_F(Shell, DetailedSpeechAddsTheCountsAndIsKept) {
  WriteSettings();
  ASSERT_TRUE(Start());
  SpokenNotices* notices = SpokenNotices::Of(&Frame());
  QAction* item = CommandAction(*Frame().menuBar(), Command::kDetailedSpeech);
  EXPECT_FALSE(item->isChecked());
  PlayAMove();
  EXPECT_TRUE(notices->LastSaid().endsWith("あなたの番です。"))
      << notices->LastSaid().toStdString();
  item->trigger();
  QCoreApplication::processEvents();
  PlayAMove();
  EXPECT_TRUE(notices->LastSaid().contains("あなた：")) << notices->LastSaid().toStdString();

  ASSERT_TRUE(Start());
  EXPECT_TRUE(CommandAction(*Frame().menuBar(), Command::kDetailedSpeech)->isChecked());
}

TEST_F(Shell, HelpShowsEveryKeyBesideTheBoard) {
  WriteSettings();
  ASSERT_TRUE(Start());
  PressKeys(Qt::Key_F1);
  QTableWidget* table = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible() && (table = w->findChild<QTableWidget*>())) return true;
        return false;
      },
      2000));
  EXPECT_EQ(table->window()->windowTitle(), "キー操作の一覧");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the game goes on beside it
  QStringList keys;
  for (int row = 0; row < table->rowCount(); ++row) keys << table->item(row, 0)->text();
  for (const char* key : {"Ctrl+Z, Alt+Backspace", "H", "F10", "Ctrl+Q", "Return, Space"})
    EXPECT_TRUE(keys.contains(key)) << key;
  EXPECT_EQ(table->item(keys.indexOf("H"), 2)->text(),
            "ヒント：コンピューターならどこに置くかを２秒間示します");
}

TEST_F(Shell, CommandLineFileThatCannotBeOpenedEndsTheProgram) {
  WriteSettings();
  QString text;
  WhenModalOpens([&](QWidget* modal) {
    text = static_cast<QMessageBox*>(modal)->text();
    ButtonWithText(modal, "OK")->click();
  });
  EXPECT_FALSE(Start({Path("absent.dat")}));
  EXPECT_EQ(text, "ファイルを開くことができません。");
}

// Ctrl+S asks for a name the first time and writes a record whose moves
// replay to the game; Ctrl+N starts a new game with its questions and the
// title goes back; Ctrl+O brings the saved game back.
TEST_F(Shell, SaveWritesARecordNewStartsAGameAndOpenBringsTheGameBack) {
  WriteSettings();
  ASSERT_TRUE(Start());
  PlayAMove();
  const Position played = Game();
  const QString target = Path("saved.txt");
  ChooseFileWhenAsked(target);
  PressKeys(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - saved.txt");
  std::ifstream in(target.toStdString());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const RecordReading reading = ParseGameRecord(text);
  ASSERT_EQ(reading.error, nullptr) << text;
  ASSERT_TRUE(ReplayRecord(reading.record));
  EXPECT_EQ(ReplayRecord(reading.record)->positions.back(), played);

  BoxAnswers answers(
      {{QString::fromUtf8("はい(Y)"), nullptr}, {QString::fromUtf8("はい(Y)"), nullptr}});
  PressKeys(Qt::CTRL | Qt::Key_N);  // start over? who begins?
  EXPECT_TRUE(answers.Finish());
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - 無題");
  EXPECT_EQ(Game().Discs(), 4);

  ChooseFileWhenAsked(target);
  PressKeys(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - saved.txt");
  EXPECT_EQ(Game(), played);
  EXPECT_FALSE(View().flow().TwoPlayer());
  EXPECT_TRUE(QTest::qWaitFor([&] { return BoardShownAsItIs(); }, 1000));
}

// A game never saved is offered the day and its mode as a name, with the
// saved games' extension, which a name typed without one gets too.
TEST_F(Shell, SaveDialogSuggestsANameAndFiltersSavedGames) {
  WriteSettings();
  ASSERT_TRUE(Start());
  PlayAMove();
  QString suggested;
  QStringList filters;
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    filters = dialog->nameFilters();
    dialog->selectFile(Path("typed"));
    static_cast<QDialog*>(dialog)->accept();
  });
  PressKeys(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(suggested,
            QString("ソリベ %1 一人プレイ.soribe").arg(QDate::currentDate().toString(Qt::ISODate)));
  EXPECT_EQ(filters, (QStringList{"ソリベの棋譜 (*.soribe)", "すべてのファイル (*)"}));
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - typed.soribe");
  EXPECT_TRUE(std::filesystem::is_regular_file(Path("typed.soribe").toStdString()));
  EXPECT_EQ(SpokenNotices::Of(&Frame())->LastSaid(), "保存しました：typed.soribe");
}

TEST_F(Shell, SaveThatCannotWriteSaysSoAndOffersAnotherFile) {
  WriteSettings();
  std::ofstream("game.txt") << kTenMoves;
  ASSERT_TRUE(Start({Path("game.txt")}));
  std::filesystem::remove("game.txt");
  std::filesystem::create_directory("game.txt");  // no file can be written there
  // The message, then the file dialog: cancelled first, a file chosen next.
  for (const bool choose : {false, true}) {
    QString text;
    WhenModalOpens([&, choose](QWidget* modal) {
      text = static_cast<QMessageBox*>(modal)->text();
      ButtonWithText(modal, "OK")->click();
      WhenModalOpens([&, choose](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        if (!choose) {
          files->reject();
          return;
        }
        files->selectFile(Path("other.txt"));
        static_cast<QDialog*>(files)->accept();
      });
    });
    PressKeys(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(text,
              "ファイルを保存することができません。\nその名前はファイルではなくフォルダーなどのもの"
              "です。");
    EXPECT_EQ(Frame().windowHandle()->title(), choose ? "ソリベ - other.txt" : "ソリベ - game.txt");
  }
  EXPECT_TRUE(std::filesystem::is_regular_file("other.txt"));
}

// A file that is no game gets one message; it never becomes the document,
// so no later key writes over it.
TEST_F(Shell, AFileThatIsNoGameIsNeverWritten) {
  WriteSettings();
  const std::string notes = "shopping: milk\n";
  std::ofstream("notes.txt") << notes;
  ASSERT_TRUE(Start());
  PlayAMove();
  const Position played = Game();
  QStringList texts;
  // The moves are not saved; then the file is chosen.
  WhenModalOpens([&](QWidget* question) {
    ButtonWithText(question, QString::fromUtf8("保存しない(D)"))->click();
    WhenModalOpens([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      dialog->selectFile(Path("notes.txt"));
      static_cast<QDialog*>(dialog)->accept();
      WhenModalOpens([&](QWidget* box) {
        texts << static_cast<QMessageBox*>(box)->text();
        ButtonWithText(box, "OK")->click();
      });
    });
  });
  PressKeys(Qt::CTRL | Qt::Key_O);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !texts.isEmpty(); }, 5000));
  EXPECT_EQ(texts, QStringList{"棋譜として読めないところがあります。"});
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - 無題*");
  EXPECT_EQ(Game(), played);
  // Ctrl+S asks for a name, and the player thinks better of it.
  WhenModalOpens([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  PressKeys(Qt::CTRL | Qt::Key_S);
  std::ifstream in("notes.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()),
            notes);
}

TEST_F(Shell, UndoAndRedoKeysStepThroughATwoPlayerGame) {
  WriteSettings();
  ASSERT_TRUE(Start());
  ChangeSetting(kAnimation, 0);
  BoxAnswers answers({{QString::fromUtf8("はい(Y)"), nullptr}});
  App().HandleCommand(Command::kTwoPlayerStart);
  ASSERT_TRUE(answers.Finish());
  std::vector<Position> turns{Game()};
  for (int i = 0; i < 3; ++i) {
    ClickFirstLegalCell();
    Settle();
    turns.push_back(Game());
  }
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(App().Platform().Board());
  const Cell last = View().flow().MovesShown().back();
  const QString lastName = board->tableInterface()->cellAt(last.y, last.x)->text(QAccessible::Name);
  PressKeys(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(Game(), turns[2]);
  EXPECT_NE(board->tableInterface()->cellAt(last.y, last.x)->text(QAccessible::Name), lastName);
  PressKeys(Qt::ALT | Qt::Key_Backspace);
  EXPECT_EQ(Game(), turns[1]);
  EXPECT_TRUE(QTest::qWaitFor([&] { return BoardShownAsItIs(); }, 1000));
  PressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  EXPECT_EQ(Game(), turns[2]);
  PressKeys(Qt::CTRL | Qt::Key_Y);
  EXPECT_EQ(Game(), turns[3]);
  EXPECT_EQ(board->tableInterface()->cellAt(last.y, last.x)->text(QAccessible::Name), lastName);
}

// Against the computer Ctrl+Z takes back the player's move with the reply;
// while a question is open it does nothing.
TEST_F(Shell, UndoInAOnePlayerGameAndNotDuringAQuestion) {
  WriteSettings();
  ASSERT_TRUE(Start());
  PlayAMove();
  const Position played = Game();
  WhenModalOpens([&](QWidget* modal) {
    App().HandleCommand(Command::kUndo);
    EXPECT_EQ(Game(), played);
    ButtonWithText(modal, QString::fromUtf8("いいえ(N)"))->click();
  });
  App().HandleCommand(Command::kOnePlayerStart);  // start over? no
  Settle();
  EXPECT_EQ(Game(), played);
  PressKeys(Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(Game(), Position::Start(kPlayer1));
  // A screen reader hears the moves taken back or played again, and whose
  // turn it is.
  SpokenNotices* notices = SpokenNotices::Of(App().Platform().Board());
  ASSERT_NE(notices, nullptr);
  const QString moves = notices->LastSaid().section("：", 1).section("。", 0, 0);
  EXPECT_EQ(notices->LastSaid(), "戻した手：" + moves + "。あなたの番です。");
  EXPECT_TRUE(moves.startsWith("あなた ") && moves.contains("、コンピューター "))
      << moves.toStdString();
  PressKeys(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
  EXPECT_EQ(Game(), played);
  EXPECT_EQ(notices->LastSaid(), "やり直した手：" + moves + "。あなたの番です。");
}

// Unsaved moves are not lost without a word: the title marks them, and
// quitting or a new game asks first. Cancel keeps the game, Save writes it
// to its file before the new game, Don't Save lets it go.
TEST_F(Shell, UnsavedMovesAreAskedAboutBeforeTheyGo) {
  WriteSettings();
  ASSERT_TRUE(Start());
  ChangeSetting(kHints, 0);
  PlayAMove();
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - 無題*");
  const QString target = Path("kept.txt");
  ChooseFileWhenAsked(target);
  PressKeys(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - kept.txt");

  ClickFirstLegalCell();
  Settle();
  const Position played = Game();
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - kept.txt*");

  QString asked;
  {
    BoxAnswers answers(
        {{QString::fromUtf8("キャンセル"), [&](QMessageBox* box) { asked = box->text(); }}});
    PressKeys(Qt::CTRL | Qt::Key_Q);
    ASSERT_TRUE(answers.Finish());
  }
  EXPECT_EQ(asked, QString::fromUtf8("「kept.txt」の変更を保存しますか？"));
  QApplication::processEvents();
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_EQ(Game(), played);

  {
    BoxAnswers answers({{QString::fromUtf8("保存(S)"), nullptr},
                        {QString::fromUtf8("はい(Y)"), nullptr},    // start over
                        {QString::fromUtf8("はい(Y)"), nullptr}});  // player 1 begins
    PressKeys(Qt::CTRL | Qt::Key_N);
    ASSERT_TRUE(answers.Finish());
  }
  Settle();
  EXPECT_EQ(Game().Discs(), 4);
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - 無題");
  std::ifstream in(target.toStdString());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto replayed = ReplayRecord(ParseGameRecord(text).record);
  ASSERT_TRUE(replayed) << text;
  EXPECT_EQ(replayed->positions.back(), played);

  PlayAMove();
  {
    BoxAnswers answers({{QString::fromUtf8("保存しない(D)"), nullptr}});
    App().HandleCommand(Command::kQuit);
    ASSERT_TRUE(answers.Finish());
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return !Frame().isVisible(); }, 5000));
}

TEST_F(Shell, ExitCommandClosesTheWindowWithoutAQuestion) {
  WriteSettings();
  ASSERT_TRUE(Start());
  App().HandleCommand(Command::kQuit);
  EXPECT_FALSE(Frame().isVisible());
}

TEST_F(Shell, KeysWithoutHandlersDoNothing) {
  WriteSettings();
  ASSERT_TRUE(Start());
  for (QKeyCombination keys :
       {Qt::CTRL | Qt::Key_C, Qt::SHIFT | Qt::Key_Insert, QKeyCombination(Qt::Key_F6)})
    PressKeys(keys);
  EXPECT_EQ(Frame().windowHandle()->title(), "ソリベ - 無題");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A dialog over the window leaves nothing behind that repaints the board:
// its closing asks for a paint, so the board shows the new board style and
// disc colours at once, also on the discs already played.
TEST_F(Shell, OptionsOkRepaintsTheBoardInTheNewStyles) {
  for (Command command : {Command::kOnePlayerOptions, Command::kTwoPlayerOptions}) {
    WriteSettings();
    ASSERT_TRUE(Start());
    ChangeSetting(kHints, 0);
    PlayAMove();
    ASSERT_TRUE(BoardShownAsItIs());
    const int style = View().settings().styles[0];
    const int disc1 = View().settings().styles[1];
    const int disc2 = View().settings().styles[2];
    WhenModalOpens([](QWidget* modal) {
      auto* dlg = dynamic_cast<QtDialog*>(modal);
      ASSERT_NE(dlg, nullptr);
      for (int id : {kBoardStepperId, kPlayer1StepperId, kPlayer2StepperId})
        QTest::mouseClick(static_cast<Stepper*>(dlg->Control(id))->LeftArrow(), Qt::LeftButton);
      QTest::mouseClick(static_cast<QAbstractButton*>(dlg->Control(kOkButtonId)), Qt::LeftButton);
    });
    App().HandleCommand(command);
    ASSERT_NE(View().settings().styles[0], style);
    ASSERT_NE(View().settings().styles[1], disc1);
    ASSERT_NE(View().settings().styles[2], disc2);
    // The paint request reaches the board through the event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return BoardShownAsItIs(); }, 1000))
        << static_cast<int>(command);
    EXPECT_TRUE(CellShowsTile(0, 0, View().settings().styles[0])) << static_cast<int>(command);
  }
}

// The markers of the player to move, in that player's colour, would read as
// an answer to "who begins": none show, and no tick runs, while a start
// command asks; a declined start gives the game its blinking back.
TEST_F(Shell, NoMarkersWhileAStartCommandAsks) {
  WriteSettings();  // hints on
  ASSERT_TRUE(Start());
  PlayAMove();
  QtPlatform& platform = App().Platform();
  ASSERT_TRUE(platform.TimerActive(kHintTimer));
  ASSERT_TRUE(QTest::qWaitFor([&] { return View().presenter().HintsOnBoard(); }, 2000));
  ASSERT_FALSE(BoardShownAsItIs());

  std::vector<std::pair<QString, bool>> seen;  // text; timer still running or markers shown
  const auto look = [&](QMessageBox* box) {
    seen.emplace_back(box->text(), platform.TimerActive(kHintTimer) || !BoardShownAsItIs());
  };
  {
    BoxAnswers answers(
        {{QString::fromUtf8("はい(Y)"), look}, {QString::fromUtf8("はい(Y)"), look}});
    App().HandleCommand(Command::kOnePlayerStart);
    ASSERT_TRUE(answers.Finish());
  }
  const std::vector<std::pair<QString, bool>> quiet = {
      {QString::fromUtf8("最初からやりますか"), false},
      {QString::fromUtf8("あなたが先手になりますか。"), false}};
  EXPECT_EQ(seen, quiet);
  EXPECT_TRUE(platform.TimerActive(kHintTimer));

  PlayAMove();
  ASSERT_TRUE(QTest::qWaitFor([&] { return View().presenter().HintsOnBoard(); }, 2000));
  seen.clear();
  {
    BoxAnswers answers({{QString::fromUtf8("いいえ(N)"), look}});
    App().HandleCommand(Command::kTwoPlayerStart);
    ASSERT_TRUE(answers.Finish());
  }
  EXPECT_EQ(
      seen,
      (std::vector<std::pair<QString, bool>>{{QString::fromUtf8("最初からやりますか"), false}}));
  EXPECT_EQ(Game().Discs(), 6);
  EXPECT_TRUE(platform.TimerActive(kHintTimer));
}

}  // namespace
}  // namespace soribe

namespace soribe {
namespace {

// Clicks made while the computer replies reach a game that is not waiting
// for them: played, they would be a move the player never meant on a board
// just changed. They are ignored; the next click plays.
TEST_F(Shell, ClicksMadeWhileTheComputerRepliesAreIgnored) {
  WriteSettings();
  ASSERT_TRUE(Start());
  ChangeSetting(kHints, 0);
  PlayAMove();
  QueueClicksOnEveryCell();
  const Cell cell = Game().LegalCells()[0];
  QTest::mouseClick(App().Platform().Board(), Qt::LeftButton, {},
                    QPoint(30 + 59 * cell.x + 29, 70 + 49 * cell.y + 24));
  ASSERT_EQ(Game().Discs(), 7);
  ASSERT_TRUE(View().flow().Busy());
  Settle();
  EXPECT_EQ(Game().Discs(), 8);
  EXPECT_EQ(Game().SideToMove(), kPlayer1);
  const Position replied = Game();
  QApplication::processEvents();
  EXPECT_EQ(Game(), replied);

  const Cell next = Game().LegalCells()[0];
  QTest::mouseClick(App().Platform().Board(), Qt::LeftButton, {},
                    QPoint(30 + 59 * next.x + 29, 70 + 49 * next.y + 24));
  EXPECT_EQ(Game().At(next), kPlayer1);
  Settle();
  EXPECT_EQ(Game().Discs(), 10);
}

// The same holds for the computer's opening move, which a start command
// runs.
TEST_F(Shell, ClicksMadeWhileTheComputerOpensAreIgnored) {
  WriteSettings();
  ASSERT_TRUE(Start());
  ChangeSetting(kHints, 0);
  // The clicks come as the player answers that the computer begins.
  BoxAnswers answers(
      {{QString::fromUtf8("いいえ(N)"), [this](QMessageBox*) { QueueClicksOnEveryCell(); }}});
  App().HandleCommand(Command::kOnePlayerStart);
  ASSERT_TRUE(answers.Finish());
  Settle();
  EXPECT_EQ(Game().Discs(), 5);
  QApplication::processEvents();
  EXPECT_EQ(Game().Discs(), 5);
}

// Without a computer to wait for, clicks are played in their order, also
// the ones made while a move was drawn.
TEST_F(Shell, TwoPlayerClicksWaitingInTheQueueArePlayed) {
  WriteSettings();
  ASSERT_TRUE(Start());
  ChangeSetting(kHints, 0);
  BoxAnswers answers({{QString::fromUtf8("はい(Y)"), nullptr}});  // player 1 begins
  App().HandleCommand(Command::kTwoPlayerStart);
  ASSERT_TRUE(answers.Finish());
  QueueClicksOnEveryCell();
  EXPECT_TRUE(QTest::qWaitFor([&] { return Game().Discs() > 6 && !View().flow().Busy(); }, 10000))
      << Game().Discs() << " discs";
}

}  // namespace
}  // namespace soribe

namespace soribe {
namespace {

// Answers OK, or Yes, to every message box that opens, noting its text and
// whether it carries the game's icon and stands over the main window.
class OkToEveryBox {
 public:
  struct Seen {
    QString text;
    bool gameIcon;
    QWidget* parent;
  };
  OkToEveryBox() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      const QImage icon =
          box->windowIcon().pixmap(32).toImage().convertToFormat(QImage::Format_RGB32);
      const QImage game = AppIconPixmap(32).toImage().convertToFormat(QImage::Format_RGB32);
      seen.push_back({box->text(), icon == game, box->parentWidget()});
      QAbstractButton* ok = ButtonWithText(box, "OK");
      (ok ? ok : ButtonWithText(box, QString::fromUtf8("はい(Y)")))->click();
    });
    timer_.start(1);
  }
  QStringList Texts() const {
    QStringList texts;
    for (const Seen& s : seen) texts << s.text;
    return texts;
  }
  std::vector<Seen> seen;

 private:
  QTimer timer_;
};

// Confirms the two-player options with the board style stepped on.
void StepBoardStyleInOptions() {
  WhenModalOpens([](QWidget* modal) {
    auto* dlg = dynamic_cast<QtDialog*>(modal);
    ASSERT_NE(dlg, nullptr);
    QTest::mouseClick(static_cast<Stepper*>(dlg->Control(kBoardStepperId))->LeftArrow(),
                      Qt::LeftButton);
    QTest::mouseClick(static_cast<QAbstractButton*>(dlg->Control(kOkButtonId)), Qt::LeftButton);
  });
}

// "Set.ini" that cannot be written: a folder of that name (which also reads
// as a missing file) or a file its owner made read-only. The failed save is
// said once a run; the options chosen stay in force until the program ends.
TEST_F(Shell, SettingsThatCannotBeSavedAreReportedOnce) {
  const QString missing =
      QString::fromUtf8("設定ファイルがなくなっています。設定をデフォルトの値にします。");
  const QString failed = QString::fromUtf8("ファイルを保存することができません。");
  for (const bool folder : {true, false}) {
    std::filesystem::remove_all("Set.ini");
    if (folder) {
      std::filesystem::create_directory("Set.ini");
    } else {
      WriteSettings();
      std::filesystem::permissions("Set.ini", std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
    }
    OkToEveryBox boxes;
    ASSERT_TRUE(Start());
    EXPECT_EQ(boxes.Texts(), (folder ? QStringList{missing, failed} : QStringList{})) << folder;
    const int style = View().settings().styles[0];
    for (int change = 0; change < 2; ++change) {
      StepBoardStyleInOptions();
      App().HandleCommand(Command::kTwoPlayerOptions);
    }
    EXPECT_EQ(boxes.Texts(), (folder ? QStringList{missing, failed} : QStringList{failed}))
        << folder;
    EXPECT_NE(View().settings().styles[0], style) << folder;
    if (!folder) {
      std::ifstream file("Set.ini", std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
      EXPECT_EQ(bytes, kDefaultSettings);
    }
  }
}

// Every box carries the game's icon: the first-start box, before the main
// window, on its own; the later ones over the main window.
TEST_F(Shell, BoxesCarryTheGamesIconAndStandOverTheWindow) {
  OkToEveryBox boxes;
  ASSERT_TRUE(Start());
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_TRUE(boxes.seen[0].gameIcon);
  EXPECT_EQ(boxes.seen[0].parent, nullptr);

  View().Click({0, 0});  // no game yet: no box
  App().HandleCommand(Command::kTwoPlayerStart);
  Settle();
  // Nobody can move on an empty board: a draw, then a new game.
  Position empty;
  empty.SetCount(kPlayer1, 1);
  empty.SetCount(kPlayer2, 1);
  View().PlayFrom(empty);
  View().Click({0, 0});
  Settle();
  const QString playerOneFirst = QString::fromUtf8("プレイヤー１が先手になりますか。");
  ASSERT_EQ(boxes.Texts(), (QStringList{boxes.seen[0].text, playerOneFirst,
                                        QString::fromUtf8("ドロー"), playerOneFirst}));
  for (std::size_t i = 1; i < boxes.seen.size(); ++i) {
    EXPECT_TRUE(boxes.seen[i].gameIcon) << i;
    EXPECT_EQ(boxes.seen[i].parent, &Frame()) << i;
  }
}

}  // namespace
}  // namespace soribe
