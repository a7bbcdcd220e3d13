// The language the game shows, chosen from the desktop's locale variables
// that ctest sets for each run; --expect=English or --expect=Japanese says
// which one that run must see in the real window.
#include "shell/language.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "shell/application.h"
#include "shell/bounded_teardown.h"

namespace soribe {
namespace {

// Runs the application once in a temporary folder and compares its window title, its whole menu
// tree and Qt's default locale with the texts of one language. main() sets this flag from the
// command line before the test runs, and the flag picks which set of texts is expected. The
// application gets its language from DesktopLanguage() alone, so the flag and the locale variables
// must agree.
bool g_expectEnglish = false;

// The 18 bytes of a sound settings file. Loading a missing or damaged one brings up a message box,
// which nothing here would answer.
const std::vector<std::uint8_t> kGoodSettings = {4, 1, 1, 1, 3, 2, 2, 1, 1,
                                                 4, 1, 1, 1, 2, 1, 1, 3, 2};

// The menu, entry by entry, with its path.
void ListMenu(const QList<QAction*>& actions, const QString& prefix, QStringList& out) {
  // Depth first: an entry comes before its submenu's entries, so "&Game > &One Player" precedes
  // "&Game > &One Player > &Start". Separators add no line.
  for (QAction* a : actions) {
    if (a->isSeparator()) continue;
    out << prefix + a->text();
    if (a->menu()) ListMenu(a->menu()->actions(), prefix + a->text() + " > ", out);
  }
}

TEST(DesktopLanguage, WindowSpeaksIt) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the application starts.
  std::ofstream(dir.filePath("Set.ini").toStdString(), std::ios::binary)
      .write(reinterpret_cast<const char*>(kGoodSettings.data()), kGoodSettings.size());
  Application app(dir.path(), DesktopLanguage());
  ASSERT_TRUE(app.Start({}));
  QStringList menu;
  ListMenu(app.Window()->menuBar()->actions(), "", menu);
  const std::string title = app.Window()->windowHandle()->title().toStdString();
  // One joined string checks order, nesting and completeness in a single comparison.
  const std::string items = menu.join('\n').toStdString();
  if (g_expectEnglish) {
    EXPECT_EQ(title, "Soribe - Untitled");
    EXPECT_EQ(items,
              "&Game\n"
              "&Game > &One Player\n"
              "&Game > &One Player > &Start\n"
              "&Game > &One Player > One-Player &Options\n"
              "&Game > &Two Players\n"
              "&Game > &Two Players > &Start\n"
              "&Game > &Two Players > Two-Player &Options\n"
              "&Game > &Quit\n"
              "&Game > &New\n"
              "&Game > &Open…\n"
              "&Game > &Save\n"
              "&Game > Save &As…\n"
              "&Move\n"
              "&Move > &Undo\n"
              "&Move > &Redo\n"
              "&Move > &Hint\n"
              "&Move > Show &Last Move\n"
              "&Move > &Detailed Speech\n"
              "&Help\n"
              "&Help > &About Soribe\n"
              "&Help > &Keyboard Shortcuts");
    EXPECT_NE(QLocale().language(), QLocale::Japanese);
    // Alt and an item's letter open its menu, as on the desktop's other
    // programs.
    QWidget* window = app.Window();
    window->show();
    window->activateWindow();
    // Key handling depends on the active window, so Alt+G must wait for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier);
    // The cast gives null both when no popup is open and when the popup is no QMenu.
    QMenu* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->title(), "&Game");
    opened->close();
  } else {
    // Byte for byte the program's own texts.
    EXPECT_EQ(title, "ソリベ - 無題");
    EXPECT_EQ(items,
              "ゲーム\n"
              "ゲーム > 一人プレイ\n"
              "ゲーム > 一人プレイ > スタート\n"
              "ゲーム > 一人プレイ > 一人プレイのオプション\n"
              "ゲーム > 二人プレイ\n"
              "ゲーム > 二人プレイ > スタート\n"
              "ゲーム > 二人プレイ > 二人プレイのオプション\n"
              "ゲーム > 終了\n"
              "ゲーム > 新しいゲーム\n"
              "ゲーム > 開く…\n"
              "ゲーム > 保存\n"
              "ゲーム > 名前を付けて保存…\n"
              "手\n"
              "手 > 元に戻す\n"
              "手 > やり直し\n"
              "手 > ヒント\n"
              "手 > 最後の手を表示\n"
              "手 > 詳しく読み上げる\n"
              "ﾍﾙﾌﾟ\n"
              "ﾍﾙﾌﾟ > ソリベ のﾊﾞｰｼﾞｮﾝ情報\n"
              "ﾍﾙﾌﾟ > キー操作の一覧");
    // Qt's own dialogs speak Japanese too.
    EXPECT_EQ(QLocale().language(), QLocale::Japanese);
  }
}

}  // namespace
}  // namespace soribe

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const QByteArray arg(argv[i]);
    // Any value other than English, or no option at all, selects the Japanese texts; the last
    // option given wins.
    if (arg.startsWith("--expect=")) soribe::g_expectEnglish = arg == "--expect=English";
  }
  // QApplication picks its platform plugin when constructed, so this must come first. A platform
  // already named in the environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return soribe::BoundTeardown(RUN_ALL_TESTS());
}
