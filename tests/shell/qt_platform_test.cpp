#include "shell/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontInfo>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "tests/support/modal_helper.h"

namespace soribe {
namespace {

using testing::ButtonWithText;
using testing::WhenModalOpens;

struct BoxCase {
  const char* name;
  int style;
  const char* press;  // button text, or nullptr to close the box
  int expected;
};

class QtMessageBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBox, AnswersByButtonAndByClosing) {
  QtPlatform platform;
  const BoxCase c = GetParam();
  QString caption, text;
  QStringList buttons;
  WhenModalOpens([&](QWidget* modal) {
    caption = modal->windowTitle();
    text = static_cast<QMessageBox*>(modal)->text();
    for (auto* b : static_cast<QMessageBox*>(modal)->buttons()) buttons << b->text();
    if (c.press) ButtonWithText(modal, QString::fromUtf8(c.press))->click();
    else modal->close();
  });
  EXPECT_EQ(platform.MessageBox("パスしてください。", c.style), c.expected);
  EXPECT_EQ(caption, QString::fromUtf8("ソリベ"));
  EXPECT_EQ(text, QString::fromUtf8("パスしてください。"));
  const QStringList expectedButtons =
      c.style == MB_YESNO ? QStringList{QString::fromUtf8("はい(&Y)"), QString::fromUtf8("いいえ(&N)")}
                          : QStringList{"OK"};
  EXPECT_EQ(buttons, expectedButtons);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtMessageBox,
    ::testing::Values(BoxCase{"yes", MB_YESNO, "はい(Y)", IDYES},
                      BoxCase{"no", MB_YESNO, "いいえ(N)", IDNO},
                      BoxCase{"yes_no_closed", MB_YESNO, nullptr, IDNO},
                      BoxCase{"ok", MB_OK, "OK", IDOK},
                      BoxCase{"ok_closed", MB_OK, nullptr, IDOK}),
    [](const auto& test) { return std::string(test.param.name); });

// Records the paint events the board receives, as they arrive.
class PaintSpy : public QObject {
 public:
  std::vector<QRect> rects;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
    return false;
  }
};

TEST(QtBoard, ShowsEachChangeBeforeTheDrawingCallReturns) {
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  board->show();
  QApplication::processEvents();
  PaintSpy spy;
  board->installEventFilter(&spy);
  platform.Window().FillRect(10, 20, 60, 61, MakeRgb(0, 0, 255));
  // No event loop has run: the paint happened inside FillRect.
  ASSERT_EQ(spy.rects.size(), 1u);
  EXPECT_EQ(spy.rects[0], QRect(10, 20, 50, 41));
  const QImage shown = board->grab(QRect(10, 20, 50, 41)).toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 255));
  EXPECT_EQ(shown.pixelColor(49, 40), QColor(0, 0, 255));
}

TEST(QtBoard, ADrawingIsShownAsDrawnWithoutRunningThePaintHandler) {
  // The paint handler repaints the whole board; running it for a drawing
  // would paint over hint markers and animation frames at once.
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  int paints = 0;
  board->SetPaintHandler([&] {
    ++paints;
    platform.Window().FillRect(0, 0, 610, 477, MakeRgb(0, 0, 0));
  });
  board->show();
  QApplication::processEvents();
  const int paintsBefore = paints;
  PaintSpy spy;
  board->installEventFilter(&spy);
  platform.Window().FillRect(44, 82, 75, 106, MakeRgb(0, 200, 0));
  ASSERT_EQ(spy.rects.size(), 1u);
  EXPECT_EQ(spy.rects[0], QRect(44, 82, 31, 24));
  EXPECT_EQ(paints, paintsBefore);
  EXPECT_EQ(platform.Window().GetPixel(44, 82), MakeRgb(0, 200, 0));
}

TEST(QtBoard, HasTheViewClientSizeAndForwardsLeftClicks) {
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  EXPECT_EQ(board->size(), QSize(610, 477));
  std::vector<std::tuple<int, int, int>> clicks;
  board->SetClickHandler([&](int flags, int x, int y) { clicks.emplace_back(flags, x, y); });
  board->show();
  const QPointF at(100, 200);
  QMouseEvent left(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton,
                   Qt::LeftButton, Qt::ControlModifier);
  QMouseEvent right(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(board, &left);
  QApplication::sendEvent(board, &right);
  const std::vector<std::tuple<int, int, int>> expected = {{0x0001 | 0x0008, 100, 200}};
  EXPECT_EQ(clicks, expected);
}

TEST(QtBoard, PaintRequestsRunThePaintHandlerFirst) {
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  board->SetPaintHandler([&] { platform.Window().FillRect(0, 0, 610, 477, MakeRgb(0, 128, 0)); });
  const QImage shown = board->grab().toImage();
  EXPECT_EQ(shown.pixelColor(300, 300), QColor(0, 128, 0));
}

TEST(QtBoard, DrawingOutsideThePaintedAreaFollowsInTheNextPaint) {
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  int paints = 0;
  board->show();
  QApplication::processEvents();
  board->SetPaintHandler([&] {
    ++paints;
    platform.Window().FillRect(0, 0, 610, 477, MakeRgb(0, 0, 0));
  });
  PaintSpy spy;
  board->installEventFilter(&spy);
  board->repaint(0, 0, 10, 10);
  ASSERT_EQ(spy.rects.size(), 1u);
  QTest::qWait(50);  // and no paint loop: the handler runs once
  ASSERT_EQ(spy.rects.size(), 2u);
  EXPECT_EQ(spy.rects[1], QRect(0, 0, 610, 477));
  EXPECT_EQ(paints, 1);
}

TEST(QtTimer, TicksReachTheHandlerThroughTheEventLoopUntilKilled) {
  QtPlatform platform;
  int ticks = 0;
  QEventLoop loop;
  platform.SetTimerHandler([&](int id) {
    EXPECT_EQ(id, kHintTimer);
    if (++ticks == 2) {
      platform.KillTimer(kHintTimer);
      loop.quit();
    }
  });
  platform.SetTimer(kHintTimer, 5);
  EXPECT_EQ(ticks, 0);  // never from inside SetTimer
  loop.exec();
  QApplication::processEvents();
  EXPECT_EQ(ticks, 2);
}

TEST(QtWaitCursor, BeginAndEndNest) {
  QtPlatform platform;
  platform.BeginWaitCursor();
  platform.BeginWaitCursor();
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  platform.EndWaitCursor();
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  platform.EndWaitCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  platform.EndWaitCursor();  // one too many does no harm
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtRuntime, ClockNeverGoesBackAndRandIsTheRuntimeGenerator) {
  QtPlatform platform;
  const long a = platform.Clock();
  EXPECT_GE(platform.Clock(), a);
  EXPECT_EQ(platform.Rand(), 41);
  EXPECT_EQ(platform.Rand(), 18467);
}

TEST(QtText, WhiteOnBlackBoxInTheProgramFont) {
  QFont font("IPAPGothic");
  font.setPixelSize(12);
  EXPECT_EQ(QFontInfo(font).family(), "IPAPGothic");

  QtPlatform platform;
  Surface s(80, 30, MakeRgb(0, 0, 255));
  platform.TextOut(s, 5, 4, "32", MakeRgb(255, 255, 255), MakeRgb(0, 0, 0));
  int white = 0, black = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 80; ++x) {
      white += s.GetPixel(x, y) == MakeRgb(255, 255, 255);
      black += s.GetPixel(x, y) == 0u;
    }
  EXPECT_GT(white, 10);
  EXPECT_GT(black, 50);
  EXPECT_EQ(s.GetPixel(4, 4), MakeRgb(0, 0, 255));  // left of the box
  EXPECT_EQ(s.GetPixel(5, 3), MakeRgb(0, 0, 255));  // above it
  EXPECT_EQ(s.GetPixel(5, 4), 0u);                  // its corner, background
}

// Each file test runs in a fresh current directory.
class QtFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path().toStdString());
  }
  void TearDown() override { std::filesystem::current_path(old_); }
  static std::vector<std::string> Entries() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(".")) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  QTemporaryDir dir_;
  std::filesystem::path old_;
  QtPlatform platform_;
};

TEST_F(QtFiles, ReadsBackWhatWasWrittenAndNothingWhenAbsent) {
  EXPECT_FALSE(platform_.ReadFile("Set.ini").has_value());
  const std::vector<std::uint8_t> bytes = {4, 1, 0, 255, 3};
  ASSERT_TRUE(platform_.WriteFile("Set.ini", bytes));
  EXPECT_EQ(platform_.ReadFile("Set.ini"), bytes);
  ASSERT_TRUE(platform_.WriteFile("Set.ini", {7}));  // replaces the whole file
  EXPECT_EQ(platform_.ReadFile("Set.ini"), std::vector<std::uint8_t>{7});
  EXPECT_EQ(Entries(), std::vector<std::string>{"Set.ini"});
}

TEST_F(QtFiles, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  ASSERT_TRUE(platform_.WriteFile("Set.ini", {1, 2}));
  std::filesystem::create_directory("Set.ini.tmp");  // the temporary cannot be created
  EXPECT_FALSE(platform_.WriteFile("Set.ini", {9, 9}));
  EXPECT_EQ(platform_.ReadFile("Set.ini"), (std::vector<std::uint8_t>{1, 2}));
}

TEST_F(QtFiles, FailedRenameRemovesTheTemporary) {
  std::filesystem::create_directories("Set.ini/inside");  // cannot be replaced by a file
  EXPECT_FALSE(platform_.WriteFile("Set.ini", {1}));
  EXPECT_EQ(Entries(), std::vector<std::string>{"Set.ini"});
  EXPECT_FALSE(platform_.ReadFile("Set.ini").has_value());
}

}  // namespace
}  // namespace soribe
