// Both options dialogs by keyboard and screen reader: Tab reaches every
// control in order, the arrow keys move in the level group and step the
// steppers, Space steps a focused arrow, focus shows, and the pictures and
// steppers have names.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QToolButton>

#include "res/dialog_templates.h"
#include "shell/language.h"
#include "shell/spoken_notices.h"
#include "shell/stepper.h"
#include "tests/support/options_fixture.h"

namespace soribe::testing {
namespace {

Stepper* StepperOf(QtDialog& dlg, int id) { return dynamic_cast<Stepper*>(dlg.Control(id)); }

// What has the focus: a control id, or a stepper's id with "<" or ">" for
// its arrows.
std::string FocusName(QtDialog& dlg) {
  QWidget* focus = QApplication::focusWidget();
  for (int id : {kPlayer1StepperId, kPlayer2StepperId, kBoardStepperId}) {
    if (focus == StepperOf(dlg, id)->LeftArrow()) return std::to_string(id) + "<";
    if (focus == StepperOf(dlg, id)->RightArrow()) return std::to_string(id) + ">";
  }
  for (const DialogTemplate* t : {&kOnePlayerOptionsTemplate, &kTwoPlayerOptionsTemplate})
    for (const ControlTemplate& c : t->controls)
      if (c.id != kNoControlId && dlg.Control(c.id) == focus) return std::to_string(c.id);
  return focus ? "other" : "none";
}

// The focus from the dialog's opening through one full round of Tab.
std::vector<std::string> TabRound(QtDialog& dlg) {
  QApplication::setActiveWindow(&dlg);
  std::vector<std::string> seen = {FocusName(dlg)};
  for (int i = 0; i < 20; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    seen.push_back(FocusName(dlg));
    if (seen.back() == seen.front()) break;
  }
  return seen;
}

// The names of the dialog's images, as screen readers read them.
std::vector<std::string> PictureNames(QtDialog& dlg) {
  std::vector<std::string> names;
  QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&dlg);
  for (int i = 0; i < dialog->childCount(); ++i)
    if (dialog->child(i)->role() == QAccessible::Graphic)
      names.push_back(dialog->child(i)->text(QAccessible::Name).toStdString());
  return names;
}

// Each stepper's name and its arrows' names, then the pictures' names.
std::vector<std::string> StepperAndPictureNames(QtDialog& dlg) {
  std::vector<std::string> names;
  for (int id : {kPlayer1StepperId, kPlayer2StepperId, kBoardStepperId}) {
    Stepper* stepper = StepperOf(dlg, id);
    names.push_back(stepper->accessibleName().toStdString());
    names.push_back(stepper->LeftArrow()->accessibleName().toStdString());
    names.push_back(stepper->RightArrow()->accessibleName().toStdString());
  }
  for (const std::string& name : PictureNames(dlg)) names.push_back(name);
  return names;
}

class Keyboard : public OptionsTest {
 protected:
  // The steppers' and pictures' names in the one-player options, then in
  // the two-player ones.
  std::vector<std::string> NamesInBothDialogs() {
    std::vector<std::string> names;
    const auto look = [&](QtDialog& dlg) {
      for (const std::string& name : StepperAndPictureNames(dlg)) names.push_back(name);
      ClickCancel(dlg);
    };
    dialogs_.Then(look);
    dialogs_.Then(look);
    view_->EditOnePlayerOptions();
    view_->EditTwoPlayerOptions();
    return names;
  }
};

// Level 3 is checked at the start: Tab enters the level group there.
TEST_F(Keyboard, TabReachesEveryControlOfTheOnePlayerOptionsInOrder) {
  std::vector<std::string> round;
  dialogs_.Then([&](QtDialog& dlg) {
    round = TabRound(dlg);
    ClickCancel(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(round,
            (std::vector<std::string>{"1026", "1002", "1003", "1018", "1038<", "1038>", "1039<",
                                      "1039>", "1041<", "1041>", "1", "2", "1026"}));
}

TEST_F(Keyboard, TabReachesEveryControlOfTheTwoPlayerOptionsInOrder) {
  std::vector<std::string> round;
  dialogs_.Then([&](QtDialog& dlg) {
    round = TabRound(dlg);
    ClickCancel(dlg);
  });
  view_->EditTwoPlayerOptions();
  EXPECT_EQ(round, (std::vector<std::string>{"1005", "1004", "1002", "1038<", "1038>", "1039<",
                                             "1039>", "1041<", "1041>", "1", "2", "1005"}));
}

// The arrows move the checked level; OK keeps it.
TEST_F(Keyboard, ArrowKeysMoveTheLevel) {
  std::vector<std::string> focus;
  dialogs_.Then([&](QtDialog& dlg) {
    QApplication::setActiveWindow(&dlg);
    dlg.Control(kLevel3ButtonId)->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
      QTest::keyClick(QApplication::focusWidget(), key);
      focus.push_back(FocusName(dlg));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // OK, the default button
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(focus, (std::vector<std::string>{"1027", "1028", "1028", "1027"}));
  EXPECT_EQ(flow().level(), 4);
}

// Player 1 is green and player 2 yellow: Space on the left arrow steps
// forward twice, to blue and red; the Right key on it steps back to blue.
// The board's right arrow steps back from style 2 to 1 with Space.
TEST_F(Keyboard, SpaceAndArrowKeysStepTheFocusedStepper) {
  std::vector<std::string> names;
  dialogs_.Then([&](QtDialog& dlg) {
    QApplication::setActiveWindow(&dlg);
    names = PictureNames(dlg);
    QToolButton* left = StepperOf(dlg, kPlayer1StepperId)->LeftArrow();
    left->setFocus();
    QTest::keyClick(left, Qt::Key_Space);
    QTest::keyClick(left, Qt::Key_Space);
    QTest::keyClick(left, Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), left);
    QToolButton* boardBack = StepperOf(dlg, kBoardStepperId)->RightArrow();
    boardBack->setFocus();
    QTest::keyClick(boardBack, Qt::Key_Space);
    for (const std::string& name : PictureNames(dlg)) names.push_back(name);
    ClickOk(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(settings().styles[1], 0);
  EXPECT_EQ(settings().styles[0], 1);
  EXPECT_EQ(names,
            (std::vector<std::string>{"ユーザーの駒：緑", "コンピューターの駒：黄",
                                      "駒を置くところ：スタイル 3", "ユーザーの駒：青",
                                      "コンピューターの駒：黄", "駒を置くところ：スタイル 2"}));
}

TEST_F(Keyboard, SteppersSayWhatTheyChange) {
  EXPECT_EQ(NamesInBothDialogs(), (std::vector<std::string>{
                                      "ユーザーの駒の色",
                                      "ユーザーの駒の色 次へ：緑",
                                      "ユーザーの駒の色 前へ：緑",
                                      "コンピューターの駒の色",
                                      "コンピューターの駒の色 次へ：黄",
                                      "コンピューターの駒の色 前へ：黄",
                                      "駒を置くところのスタイル",
                                      "駒を置くところのスタイル 次へ：スタイル 3",
                                      "駒を置くところのスタイル 前へ：スタイル 3",
                                      "ユーザーの駒：緑",
                                      "コンピューターの駒：黄",
                                      "駒を置くところ：スタイル 3",
                                      "プレイヤー１の駒の色",
                                      "プレイヤー１の駒の色 次へ：緑",
                                      "プレイヤー１の駒の色 前へ：緑",
                                      "プレイヤー２の駒の色",
                                      "プレイヤー２の駒の色 次へ：黄",
                                      "プレイヤー２の駒の色 前へ：黄",
                                      "駒を置くところのスタイル",
                                      "駒を置くところのスタイル 次へ：スタイル 3",
                                      "駒を置くところのスタイル 前へ：スタイル 3",
                                      "プレイヤー１の駒：緑",
                                      "プレイヤー２の駒：黄",
                                      "駒を置くところ：スタイル 3",
                                  }));
}

// On an English desktop the names are English, the labels' words among
// them.
TEST_F(Keyboard, SteppersAndPicturesAreNamedInTheGamesLanguage) {
  AppLanguage english(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(english.Translated());
  EXPECT_EQ(NamesInBothDialogs(), (std::vector<std::string>{
                                      "Disc colour for You",
                                      "Disc colour for You next: Green",
                                      "Disc colour for You previous: Green",
                                      "Disc colour for Computer",
                                      "Disc colour for Computer next: Yellow",
                                      "Disc colour for Computer previous: Yellow",
                                      "Board style",
                                      "Board style next: style 3",
                                      "Board style previous: style 3",
                                      "Discs for You: Green",
                                      "Discs for Computer: Yellow",
                                      "Board: style 3",
                                      "Disc colour for Player 1",
                                      "Disc colour for Player 1 next: Green",
                                      "Disc colour for Player 1 previous: Green",
                                      "Disc colour for Player 2",
                                      "Disc colour for Player 2 next: Yellow",
                                      "Disc colour for Player 2 previous: Yellow",
                                      "Board style",
                                      "Board style next: style 3",
                                      "Board style previous: style 3",
                                      "Discs for Player 1: Green",
                                      "Discs for Player 2: Yellow",
                                      "Board: style 3",
                                  }));
}

// The level buttons read with their group: "4, radio button" alone says
// nothing of what is chosen.
TEST_F(Keyboard, LevelButtonsAreReadWithTheirGroup) {
  const auto levelNames = [this] {
    std::vector<std::string> names;
    dialogs_.Then([&](QtDialog& dlg) {
      for (int id = kLevel1ButtonId; id <= kLevel5ButtonId; ++id)
        names.push_back(QAccessible::queryAccessibleInterface(dlg.Control(id))
                            ->text(QAccessible::Name)
                            .toStdString());
      ClickCancel(dlg);
    });
    view_->EditOnePlayerOptions();
    return names;
  };
  EXPECT_EQ(levelNames(),
            (std::vector<std::string>{"強さ 弱", "強さ 中", "強さ 中強", "強さ 強", "強さ 最強"}));
  AppLanguage english(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(english.Translated());
  EXPECT_EQ(levelNames(), (std::vector<std::string>{"Strength 1", "Strength 2", "Strength 3",
                                                    "Strength 4", "Strength 5"}));
}

// After a step the focused arrow's name tells what the stepper now shows,
// and the new picture is said aloud.
TEST_F(Keyboard, TheFocusedArrowTellsWhatItsStepperNowShows) {
  std::vector<std::string> told, said;
  dialogs_.Then([&](QtDialog& dlg) {
    QApplication::setActiveWindow(&dlg);
    SpokenNotices* notices = SpokenNotices::Of(&dlg);
    ASSERT_NE(notices, nullptr);
    QToolButton* left = StepperOf(dlg, kPlayer1StepperId)->LeftArrow();
    QToolButton* boardBack = StepperOf(dlg, kBoardStepperId)->RightArrow();
    const auto tell = [&](QToolButton* arrow) {
      told.push_back(
          QAccessible::queryAccessibleInterface(arrow)->text(QAccessible::Name).toStdString());
      said.push_back(notices->LastSaid().toStdString());
    };
    left->setFocus();
    QTest::keyClick(left, Qt::Key_Space);
    tell(left);
    QTest::keyClick(left, Qt::Key_Right);
    tell(left);
    boardBack->setFocus();
    QTest::keyClick(boardBack, Qt::Key_Left);
    tell(boardBack);
    ClickCancel(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(told,
            (std::vector<std::string>{"ユーザーの駒の色 次へ：青", "ユーザーの駒の色 次へ：緑",
                                      "駒を置くところのスタイル 前へ：スタイル 4"}));
  EXPECT_EQ(said, (std::vector<std::string>{"ユーザーの駒：青", "ユーザーの駒：緑",
                                            "駒を置くところ：スタイル 4"}));
}

// The control that has the focus at the dialog's opening looks as it does
// once Tab has moved the focus there and back.
TEST_F(Keyboard, FocusShowsFromTheFirstMoment) {
  for (auto open : {&Game::EditOnePlayerOptions, &Game::EditTwoPlayerOptions}) {
    QImage atOpening, afterTab;
    dialogs_.Then([&](QtDialog& dlg) {
      QApplication::setActiveWindow(&dlg);
      atOpening = QApplication::focusWidget()->grab().toImage();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
      afterTab = QApplication::focusWidget()->grab().toImage();
      ClickCancel(dlg);
    });
    (view_.get()->*open)();
    EXPECT_EQ(atOpening, afterTab);
  }
}

// Once a key has moved the focus, as with the desktop's other programs,
// every control that Tab reaches looks different while it has the focus
// from when Tab has moved the focus on.
TEST_F(Keyboard, FocusShowsOnEveryTabStop) {
  std::vector<std::string> unmarked;
  dialogs_.Then([&](QtDialog& dlg) {
    QApplication::setActiveWindow(&dlg);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    for (int i = 0; i < 13; ++i) {
      QWidget* focus = QApplication::focusWidget();
      const std::string name = FocusName(dlg);
      const QImage with = focus->grab().toImage();
      QTest::keyClick(focus, Qt::Key_Tab);
      if (focus->grab().toImage() == with) unmarked.push_back(name);
    }
    ClickCancel(dlg);
  });
  view_->EditOnePlayerOptions();
  EXPECT_EQ(unmarked, std::vector<std::string>{});
}

}  // namespace
}  // namespace soribe::testing
