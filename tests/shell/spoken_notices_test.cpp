#include "shell/spoken_notices.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <memory>

namespace soribe {
namespace {

// The utterances the window's notifications hold, as readers find them.
QStringList Told(QWidget& window) {
  QStringList told;
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
  for (int i = 0; i < top->childCount(); ++i) {
    QAccessibleInterface* area = top->child(i);
    if (area->role() != QAccessible::StatusBar) continue;
    for (int j = 0; j < area->childCount(); ++j)
      if (!area->child(j)->text(QAccessible::Name).isEmpty())
        told << area->child(j)->text(QAccessible::Name);
  }
  told.sort();
  return told;
}

// Readers drop what is said while none of the program's windows is in
// front, as between a dialog closing and the main window coming back: it
// waits for a window in front. A box in front hears it at once.
TEST(SpokenNoticesTest, WaitForAWindowInFront) {
  auto window = std::make_unique<QWidget>();
  auto* notices = new SpokenNotices(*window);
  // The window's focus, as the board is the main window's.
  auto* board = new QWidget(window.get());
  board->setFocusPolicy(Qt::StrongFocus);
  board->setFocus();
  window->show();
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  notices->Say("1 first");
  notices->Say("2 second");
  EXPECT_EQ(Told(*window), QStringList{});
  EXPECT_EQ(notices->LastSaid(), "2 second");

  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get()) || QApplication::activeWindow() != window.get())
    GTEST_SKIP() << "a program cannot bring its window to the front here";
  EXPECT_TRUE(QTest::qWaitFor([&] { return Told(*window).size() == 2; }, 1000));
  EXPECT_EQ(Told(*window), (QStringList{"1 first", "2 second"}));

  QWidget box;
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  ASSERT_EQ(QApplication::activeWindow(), &box);
  notices->Say("3 third");
  EXPECT_EQ(Told(*window), (QStringList{"1 first", "2 second", "3 third"}));
}

}  // namespace
}  // namespace soribe
