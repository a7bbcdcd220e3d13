// The application shell from start-up to its menus, keys and about box,
// on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "res/command_ids.h"
#include "shell/my_app.h"
#include "tests/support/modal_helper.h"

namespace soribe {
namespace {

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
    app_ = std::make_unique<CMyApp>();
    return app_->InitInstance(arguments);
  }
  CMyApp& App() { return *app_; }
  CMainFrame& Frame() { return *app_->MainFrame(); }
  QString Path(const char* name) const { return dir_.filePath(name); }
  void PressKeys(QKeyCombination keys) {
    QApplication::setActiveWindow(&Frame());
    QTest::keyClick(&Frame(), keys.key(), keys.keyboardModifiers());
  }

 private:
  QTemporaryDir dir_;
  std::filesystem::path old_;
  std::unique_ptr<CMyApp> app_;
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
  const QStringList expected = {
      "ゲーム",
      "ゲーム > 一人プレイ",
      "ゲーム > 一人プレイ > スタート = 32776",
      "ゲーム > 一人プレイ > 一人プレイのオプション = 32772",
      "ゲーム > 二人プレイ",
      "ゲーム > 二人プレイ > スタート = 32777",
      "ゲーム > 二人プレイ > 二人プレイのオプション = 32778",
      "ゲーム > -",
      "ゲーム > 終了 = 57665",
      "ﾍﾙﾌﾟ",
      "ﾍﾙﾌﾟ > ソリベ のﾊﾞｰｼﾞｮﾝ情報 = 57664",
  };
  EXPECT_EQ(menu, expected);
}

TEST_F(Shell, WindowIsFixedWithTheBoardAsItsClientArea) {
  WriteSettings();
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Frame().isVisible());
  EXPECT_EQ(Frame().windowTitle(), "ソリベ - 無題");
  EXPECT_EQ(Frame().centralWidget(), App().Platform().Board());
  EXPECT_EQ(Frame().centralWidget()->size(), QSize(610, 477));
  EXPECT_EQ(Frame().minimumSize(), Frame().maximumSize());
  // The offscreen screen is 800 × 800: the frame's corner, as move() places
  // it, at ((800 − 620) / 2, (800 − 525) / 2).
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 800, 800));
  EXPECT_EQ(Frame().pos(), QPoint(90, 137));
  EXPECT_EQ(Frame().frameGeometry().topLeft(), QPoint(90, 137));
  EXPECT_FALSE(Frame().windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(Frame().windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(Frame().windowIcon().isNull());
  EXPECT_EQ(Frame().windowIcon().availableSizes(),
            (QList<QSize>{QSize(32, 32), QSize(16, 16)}));
}

// Half the room a 620 × 525 frame leaves, truncated toward zero; a screen
// smaller than the frame leaves it partly off the screen.
TEST(FramePosition, CentresA620By525Frame) {
  EXPECT_EQ(CMainFrame::FramePosition(QRect(0, 0, 1024, 768)), QPoint(202, 121));
  EXPECT_EQ(CMainFrame::FramePosition(QRect(0, 0, 800, 600)), QPoint(90, 37));
  EXPECT_EQ(CMainFrame::FramePosition(QRect(0, 0, 1280, 1024)), QPoint(330, 249));
  EXPECT_EQ(CMainFrame::FramePosition(QRect(0, 0, 600, 400)), QPoint(-10, -62));
  EXPECT_EQ(CMainFrame::FramePosition(QRect(1024, 0, 1024, 768)), QPoint(1226, 121));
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
      if (!label->pixmap().isNull()) hasIcon = label->pixmap().size() == QSize(32, 32);
      else texts << label->text();
    }
    for (QPushButton* b : modal->findChildren<QPushButton*>()) texts << b->text();
    ButtonWithText(modal, "OK")->click();
  });
  App().OnCommand(ID_APP_ABOUT);
  EXPECT_EQ(caption, "ソリベのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(texts, (QStringList{"ソリベ Version 1.0", "OK"}));
  EXPECT_TRUE(hasIcon);
}

TEST_F(Shell, CommandLineFileBecomesTheTitleUnread) {
  WriteSettings();
  std::ofstream("game.dat") << "anything";
  ASSERT_TRUE(Start({Path("game.dat")}));
  EXPECT_EQ(Frame().windowTitle(), "ソリベ - game.dat");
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

TEST_F(Shell, SaveAsksForAFileWritesItEmptyAndNewGoesBackToUntitled) {
  WriteSettings();
  ASSERT_TRUE(Start());
  const QString target = Path("saved.my");
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(target);
    static_cast<QDialog*>(dialog)->accept();
  });
  PressKeys(Qt::CTRL | Qt::Key_S);
  EXPECT_EQ(Frame().windowTitle(), "ソリベ - saved.my");
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(QFileInfo(target).size(), 0);

  PressKeys(Qt::CTRL | Qt::Key_N);
  EXPECT_EQ(Frame().windowTitle(), "ソリベ - 無題");
}

TEST_F(Shell, OpenTakesTheChosenFileAsTheDocument) {
  WriteSettings();
  std::ofstream("old.my") << "ignored";
  ASSERT_TRUE(Start());
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    dialog->selectFile(Path("old.my"));
    static_cast<QDialog*>(dialog)->accept();
  });
  PressKeys(Qt::CTRL | Qt::Key_O);
  EXPECT_EQ(Frame().windowTitle(), "ソリベ - old.my");
}

TEST_F(Shell, NewDuringAGameKeepsTheGame) {
  WriteSettings();
  ASSERT_TRUE(Start());
  App().View()->game().m_nPhase = 1;
  App().View()->game().m_nBoard[0][0] = 2;
  App().OnCommand(ID_FILE_NEW);
  EXPECT_EQ(App().View()->game().m_nPhase, 1);
  EXPECT_EQ(App().View()->game().m_nBoard[0][0], 2);
}

TEST_F(Shell, ExitCommandClosesTheWindowWithoutAQuestion) {
  WriteSettings();
  ASSERT_TRUE(Start());
  App().OnCommand(ID_APP_EXIT);
  EXPECT_FALSE(Frame().isVisible());
}

TEST_F(Shell, KeysWithoutHandlersDoNothing) {
  WriteSettings();
  ASSERT_TRUE(Start());
  for (QKeyCombination keys : {Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_C, Qt::SHIFT | Qt::Key_Insert,
                               QKeyCombination(Qt::Key_F6)})
    PressKeys(keys);
  EXPECT_EQ(Frame().windowTitle(), "ソリベ - 無題");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace soribe
