#include "shell/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "shell/qt_image.h"
#include "tests/support/button_printers.h"
#include "tests/support/modal_helper.h"

namespace soribe {
namespace {

using testing::ButtonWithText;
using testing::WhenModalOpens;

// What the user does to a message box: a button by its text, a key, or the
// window's close box.
struct BoxAction {
  enum { kClick, kKey, kClose } kind;
  const char* button = nullptr;
  Qt::Key key = Qt::Key_unknown;
};
constexpr BoxAction Click(const char* button) { return {BoxAction::kClick, button}; }
constexpr BoxAction Key(Qt::Key key) { return {BoxAction::kKey, nullptr, key}; }
constexpr BoxAction kClose = {BoxAction::kClose};

struct BoxCase {
  const char* name;
  MessageButtons style;
  // Every action but the last leaves the box open; the last answers it.
  std::vector<BoxAction> actions;
  StandardButton expected;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

void Perform(QMessageBox* box, const BoxAction& a) {
  switch (a.kind) {
    case BoxAction::kClick:
      ButtonWithText(box, QString::fromUtf8(a.button))->click();
      break;
    case BoxAction::kKey:
      QTest::keyClick(box, a.key);
      break;
    case BoxAction::kClose:
      box->close();
      break;
  }
}

class QtMessageBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBox, AnswersOnlyAsTheUserMeansIt) {
  QtPlatform platform;
  const BoxCase c = GetParam();
  QString caption, text;
  QStringList buttons;
  std::vector<bool> openAfter;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = static_cast<QMessageBox*>(modal);
    caption = box->windowTitle();
    text = box->text();
    for (auto* b : box->buttons()) buttons << b->text();
    for (const BoxAction& a : c.actions) {
      Perform(box, a);
      openAfter.push_back(box->isVisible());
    }
  });
  EXPECT_EQ(platform.ShowMessage("パスしてください。", c.style), c.expected);
  EXPECT_EQ(caption, QString::fromUtf8("ソリベ"));
  EXPECT_EQ(text, QString::fromUtf8("パスしてください。"));
  const QStringList expectedButtons =
      c.style == MessageButtons::kYesNo
          ? QStringList{QString::fromUtf8("はい(&Y)"), QString::fromUtf8("いいえ(&N)")}
          : QStringList{"OK"};
  EXPECT_EQ(buttons, expectedButtons);
  ASSERT_EQ(openAfter.size(), c.actions.size());
  for (std::size_t i = 0; i + 1 < openAfter.size(); ++i)
    EXPECT_TRUE(openAfter[i]) << "action " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QtMessageBox,
    ::testing::Values(
        BoxCase{"yes", MessageButtons::kYesNo, {Click("はい(Y)")}, StandardButton::kYes},
        BoxCase{"no", MessageButtons::kYesNo, {Click("いいえ(N)")}, StandardButton::kNo},
        BoxCase{"y_key", MessageButtons::kYesNo, {Key(Qt::Key_Y)}, StandardButton::kYes},
        BoxCase{"n_key", MessageButtons::kYesNo, {Key(Qt::Key_N)}, StandardButton::kNo},
        BoxCase{
            "return_is_yes", MessageButtons::kYesNo, {Key(Qt::Key_Return)}, StandardButton::kYes},
        BoxCase{"escape_and_close_do_nothing_on_a_question",
                MessageButtons::kYesNo,
                {Key(Qt::Key_Escape), kClose, Key(Qt::Key_Escape), Click("いいえ(N)")},
                StandardButton::kNo},
        BoxCase{"escape_and_close_then_yes",
                MessageButtons::kYesNo,
                {kClose, Key(Qt::Key_Escape), Key(Qt::Key_Y)},
                StandardButton::kYes},
        BoxCase{"ok", MessageButtons::kOk, {Click("OK")}, StandardButton::kOk},
        BoxCase{"ok_by_return", MessageButtons::kOk, {Key(Qt::Key_Return)}, StandardButton::kOk},
        BoxCase{"ok_by_escape", MessageButtons::kOk, {Key(Qt::Key_Escape)}, StandardButton::kOk},
        BoxCase{"ok_closed", MessageButtons::kOk, {kClose}, StandardButton::kOk}),
    [](const auto& test) { return std::string(test.param.name); });

// However short the text, a box leaves its title bar room for the whole
// caption "ソリベ" beside the window's buttons; a long text widens the box.
TEST(QtMessageBoxSize, RoomForTheCaptionAndTheWholeText) {
  QtPlatform platform;
  for (const char* text : {"ドロー", "あなたの勝ち！  新しくはじめますか"}) {
    for (MessageButtons style : {MessageButtons::kOk, MessageButtons::kYesNo}) {
      int width = 0;
      bool textWhole = false;
      WhenModalOpens([&](QWidget* modal) {
        width = modal->width();
        for (QLabel* label : modal->findChildren<QLabel*>())
          if (label->text() == QString::fromUtf8(text))
            textWhole = label->width() >= label->sizeHint().width();
        ButtonWithText(modal, style == MessageButtons::kOk ? "OK" : QString::fromUtf8("はい(Y)"))
            ->click();
      });
      platform.ShowMessage(text, style);
      EXPECT_GE(width, 155) << text << " " << style << " width " << width;
      EXPECT_TRUE(textWhole) << text << " " << style;
    }
  }
}

// Records the paint events the board receives, as they arrive.
class PaintSpy : public QObject {
 public:
  std::vector<QRect> rects;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
    return false;
  }
};

// A drawing asks for a paint of what it changed; the paint comes from the
// event loop and only shows the surface.
TEST(QtBoard, ADrawingIsPaintedByTheEventLoopWithoutThePaintHandler) {
  // The paint handler repaints the whole board; running it for a drawing
  // would paint over hint markers and animation frames.
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  int paints = 0;
  board->SetPaintHandler([&] {
    ++paints;
    platform.Window().FillRect(0, 0, 610, 477, MakeRgb(0, 0, 0));
  });
  board->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints == 1; }, 1000));
  PaintSpy spy;
  board->installEventFilter(&spy);
  platform.Window().FillRect(44, 82, 75, 106, MakeRgb(0, 200, 0));
  EXPECT_TRUE(spy.rects.empty()) << "no paint before the event loop runs";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.rects.empty(); }, 1000));
  EXPECT_TRUE(spy.rects[0].contains(QRect(44, 82, 31, 24)));
  EXPECT_EQ(paints, 1);
  const QImage shown = board->grab(QRect(44, 82, 31, 24)).toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 200, 0));
  EXPECT_EQ(shown.pixelColor(30, 23), QColor(0, 200, 0));
}

// Asked for, the handler runs once from the event loop, however often it
// was asked meanwhile, and the whole board is shown afresh.
TEST(QtBoard, ARepaintRequestRunsTheHandlerOnceFromTheEventLoop) {
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  int paints = 0;
  board->SetPaintHandler([&] {
    ++paints;
    platform.Window().FillRect(0, 0, 610, 477, MakeRgb(0, 128, 0));
  });
  board->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
  ASSERT_TRUE(QTest::qWaitFor([&] { return paints == 1; }, 1000));
  board->RequestRepaint();
  board->RequestRepaint();
  EXPECT_EQ(paints, 1);
  QTest::qWait(50);
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(board->grab().toImage().pixelColor(300, 300), QColor(0, 128, 0));
}

TEST(QtBoard, HasTheViewClientSizeAndForwardsLeftClicks) {
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  EXPECT_EQ(board->size(), QSize(610, 477));
  std::vector<std::tuple<int, int>> clicks;
  board->SetClickHandler([&](int x, int y) { clicks.emplace_back(x, y); });
  board->show();
  const QPointF at(100, 200);
  QMouseEvent left(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::LeftButton,
                   Qt::LeftButton, Qt::ControlModifier);
  QMouseEvent right(QEvent::MouseButtonPress, at, board->mapToGlobal(at), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(board, &left);
  QApplication::sendEvent(board, &right);
  const std::vector<std::tuple<int, int>> expected = {{100, 200}};
  EXPECT_EQ(clicks, expected);
}

// Exposing the window shows the surface as it is: the game draws it, not
// the paint.
TEST(QtBoard, PaintsOnlyShowTheSurface) {
  QtPlatform platform;
  BoardWidget* board = platform.Board();
  int paints = 0;
  board->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(board));
  QTest::qWait(20);
  board->SetPaintHandler([&] { ++paints; });
  platform.Window().FillRect(0, 0, 10, 10, MakeRgb(200, 0, 0));
  board->repaint(0, 0, 10, 10);
  board->update();
  QTest::qWait(50);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(board->grab(QRect(0, 0, 10, 10)).toImage().pixelColor(5, 5), QColor(200, 0, 0));
}

TEST(QtTimer, TicksReachTheCallbackThroughTheEventLoopUntilStopped) {
  QtPlatform platform;
  int ticks = 0;
  QEventLoop loop;
  std::unique_ptr<Timer> timer;
  timer = platform.CreateTimer("hints", TimerKind::kBlinking, [&] {
    if (++ticks == 2) {
      timer->Stop();
      loop.quit();
    }
  });
  timer->Start(5);
  EXPECT_EQ(ticks, 0);  // never from inside Start
  EXPECT_TRUE(platform.TimerActive("hints"));
  loop.exec();
  QApplication::processEvents();
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(timer->IsActive());
  EXPECT_FALSE(platform.TimerActive("hints"));
}

// A timer that outlives the platform (a game torn down late) is inert.
TEST(QtTimer, OutlivingThePlatformDoesNoHarm) {
  std::unique_ptr<Timer> timer;
  {
    QtPlatform platform;
    timer = platform.CreateTimer("ripple", TimerKind::kPacing, [] {});
    timer->Start(5);
  }
  EXPECT_FALSE(timer->IsActive());
  timer->Start(5);
  timer->Stop();
}

// A question opens window-modal and returns at once; the answer comes
// through the event loop when the box is closed.
TEST(QtQuestion, IsAnsweredThroughTheEventLoop) {
  QtPlatform platform;
  std::vector<StandardButton> answers;
  platform.Ask("最初からやりますか", MessageButtons::kYesNo,
               [&](StandardButton answer) { answers.push_back(answer); });
  EXPECT_TRUE(answers.empty());
  ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  ASSERT_NE(box, nullptr);
  testing::ButtonWithText(box, QString::fromUtf8("いいえ(N)"))->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, 5000));
  EXPECT_EQ(answers, std::vector<StandardButton>{StandardButton::kNo});
}

TEST(QtWaitCursor, BeginAndEndNest) {
  QtPlatform platform;
  platform.SetBusyCursor(true);
  platform.SetBusyCursor(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  platform.SetBusyCursor(false);
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  platform.SetBusyCursor(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  platform.SetBusyCursor(false);  // one too many does no harm
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtRuntime, RandomNumbersAreTheRuntimeGenerator) {
  QtPlatform platform;
  EXPECT_EQ(platform.RandomNumber(), 41);
  EXPECT_EQ(platform.RandomNumber(), 18467);
}

// The work runs on another thread; its end, like every posted task, comes
// back on the event loop's thread in the order posted.
TEST(QtRuntime, BackgroundWorkEndsOnTheEventLoopAfterItsPosts) {
  QtPlatform platform;
  const std::thread::id loop = std::this_thread::get_id();
  std::thread::id worker;
  std::vector<std::string> log;
  bool done = false;
  platform.RunInBackground(
      [&] {
        worker = std::this_thread::get_id();
        platform.Post(
            [&] { log.push_back("step " + std::to_string(std::this_thread::get_id() == loop)); });
      },
      [&] {
        log.push_back("done " + std::to_string(std::this_thread::get_id() == loop));
        done = true;
      });
  QElapsedTimer waited;
  waited.start();
  while (!done && waited.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_NE(worker, loop);
  EXPECT_EQ(log, (std::vector<std::string>{"step 1", "done 1"}));
}

// A platform that goes while work runs waits for it, and drops what the
// work posts.
TEST(QtRuntime, GoingPlatformWaitsForItsWork) {
  std::atomic<bool> finished = false;
  bool posted = false;
  {
    QtPlatform platform;
    platform.RunInBackground(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          finished = true;
        },
        [&] { posted = true; });
  }
  EXPECT_TRUE(finished);
  QCoreApplication::processEvents();
  EXPECT_FALSE(posted);
}

// Counts of up to two digits in a 32 × 20 box: a bold face as tall as the
// box lets it be, opaque, no wider than the box.
TEST(QtText, CountsInABoldFaceThatFillsTheirBox) {
  const QFont font = FontOf({20, true});
  EXPECT_EQ(QFontInfo(font).family(), "IPAPGothic");
  EXPECT_TRUE(QFontInfo(font).bold());
  EXPECT_LE(QFontMetrics(font).height(), 20);
  EXPECT_GE(font.pixelSize(), 18);

  QtPlatform platform;
  const auto draw = [&](const char* text, bool bold) {
    Surface s(80, 40, MakeRgb(0, 0, 255));
    platform.DrawText(s, 5, 4, text, {20, bold}, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0));
    return s;
  };
  const Surface s = draw("88", true);
  int white = 0, top = 40, bottom = -1;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) {
      const Rgb c = s.GetPixel(x, y);
      const bool inBox = x >= 5 && x < 37 && y >= 4 && y < 24;
      if (!inBox) {
        EXPECT_EQ(c, MakeRgb(0, 0, 255)) << x << "," << y;
      }
      if (c != MakeRgb(255, 255, 255)) continue;
      ++white;
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  EXPECT_GE(bottom - top + 1, 13) << "digits as tall as the box allows";
  EXPECT_EQ(s.GetPixel(5, 4), 0u);  // the box's corner, background

  int regularWhite = 0;
  const Surface regular = draw("88", false);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x) regularWhite += regular.GetPixel(x, y) == MakeRgb(255, 255, 255);
  EXPECT_GT(white, regularWhite * 5 / 4) << "bold strokes";
}

}  // namespace
}  // namespace soribe
