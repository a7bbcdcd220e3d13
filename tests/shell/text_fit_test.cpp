// Every text of the program, in each language it speaks, measured with the
// program's font against the control that shows it, at the screen's scale
// (--scale-factor=1 or 2): each shows whole at the fixed layout. The
// Japanese texts pass the same measure, which shows it asks no more than
// the program's own layout gives. The English catalogue leaves no text in
// Japanese.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <memory>

#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "res/access_strings.h"
#include "res/dialog_templates.h"
#include "res/messages.h"
#include "res/shell_strings.h"
#include "shell/about_dialog.h"
#include "shell/bounded_teardown.h"
#include "shell/language.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/qt_dialog.h"
#include "tests/support/scale_factor_option.h"

namespace soribe {
namespace {

using namespace shell_text;

struct Language {
  const char* name;
  QLocale locale;
};

const Language kLanguages[] = {
    {"Japanese", QLocale(QLocale::Japanese, QLocale::Japan)},
    {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
};

struct Message {
  const char* text;
  MessageButtons style;
};

const Message kMessages[] = {
    {kMsgStartOver, MessageButtons::kYesNo},         {kMsgYouMoveFirst, MessageButtons::kYesNo},
    {kMsgPlayer1MovesFirst, MessageButtons::kYesNo}, {kMsgYouWin, MessageButtons::kYesNo},
    {kMsgComputerWins, MessageButtons::kYesNo},      {kMsgPlayer1Wins, MessageButtons::kYesNo},
    {kMsgPlayer2Wins, MessageButtons::kYesNo},       {kMsgDraw, MessageButtons::kOk},
    {kMsgPleasePass, MessageButtons::kOk},           {kMsgComputerPasses, MessageButtons::kOk},
    {kMsgLevelChanged, MessageButtons::kYesNo},      {kMsgSettingsMissing, MessageButtons::kOk},
    {kMsgSettingsDamaged, MessageButtons::kOk},      {kMsgOpenFailed, MessageButtons::kOk},
    {kMsgSaveFailed, MessageButtons::kOk},           {kMsgRecordTooLarge, MessageButtons::kOk},
    {kMsgRecordNotText, MessageButtons::kOk},        {kMsgRecordEmpty, MessageButtons::kOk},
    {kMsgRecordUnreadable, MessageButtons::kOk},     {kMsgRecordOffBoard, MessageButtons::kOk},
    {kMsgRecordTooLong, MessageButtons::kOk},        {kMsgRecordBadSetting, MessageButtons::kOk},
    {kMsgRecordIllegalMove, MessageButtons::kOk},
};

const char* const kShellTexts[] = {
    kAppTitle,
    kUntitled,
    kYesButton,
    kNoButton,
    kOkButton,
    kMenuGame,
    kMenuOnePlayer,
    kMenuTwoPlayer,
    kMenuStart,
    kMenuOnePlayerOptions,
    kMenuTwoPlayerOptions,
    kMenuExit,
    kMenuHelp,
    kMenuAbout,
    kAboutCaption,
    kAboutVersion,
    kOpenDialogTitle,
    kSaveDialogTitle,
};

// What screen readers read; shown on no control, so only translated.
const char* const kAccessTexts[] = {
    access_text::kBoard,          access_text::kCellName,       access_text::kEmptyCell,
    access_text::kLegalMove,      access_text::kPlayCell,       access_text::kYou,
    access_text::kComputer,       access_text::kPlayer1Name,    access_text::kPlayer2Name,
    access_text::kNoGame,         access_text::kCounts,         access_text::kToMove,
    access_text::kWins,           access_text::kDraw,           access_text::kStatus,
    access_text::kDiscPicture,    access_text::kNamedValue,     access_text::kDiscStepper,
    access_text::kBoardStepper,   access_text::kStepButton,     access_text::kStepOn,
    access_text::kStepBack,       access_text::kDiscColours[0], access_text::kDiscColours[1],
    access_text::kDiscColours[2], access_text::kDiscColours[3], access_text::kBoardStyle,
    access_text::kLevelChoice,    access_text::kStartPosition,  access_text::kPositionAfter,
};

const DialogTemplate* const kTemplates[] = {&kOnePlayerOptionsTemplate, &kTwoPlayerOptionsTemplate};

// What the text takes and what its control gives it, in logical pixels.
void ExpectFits(const QString& text, int need, int room) {
  EXPECT_LE(need, room) << '"' << text.toStdString() << "\" needs " << need << " pixels, has "
                        << room;
}

// A caption shows whole in the title bar beside its icon and buttons.
void ExpectCaptionFits(const QWidget& window) {
  QFont bold = window.font();
  bold.setBold(true);
  ExpectFits(window.windowTitle(),
             QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + kTitleBarRoom,
             window.width());
}

int Advance(const QWidget& w, QString text) {
  return w.fontMetrics().horizontalAdvance(text.remove('&'));
}

// The room that the style leaves a button for its text: beside the
// indicator of a check box or radio button, within the bevel of a push
// button.
int ButtonTextRoom(QAbstractButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  QStyle::SubElement element = QStyle::SE_PushButtonContents;
  if (qobject_cast<QRadioButton*>(&button)) element = QStyle::SE_RadioButtonContents;
  if (qobject_cast<QCheckBox*>(&button)) element = QStyle::SE_CheckBoxContents;
  return button.style()->subElementRect(element, &option, &button).width();
}

void ExpectButtonFits(QAbstractButton& button) {
  ExpectFits(button.text(), Advance(button, button.text()), ButtonTextRoom(button));
}

template <typename W>
W* ChildShowing(QWidget& parent, const QString& text) {
  for (W* w : parent.findChildren<W*>())
    if (w->text() == text) return w;
  return nullptr;
}

QWidget* GroupTitled(QWidget& parent, const QString& title) {
  for (QWidget* w : parent.findChildren<QWidget*>())
    if (w->accessibleName() == title) return w;
  return nullptr;
}

class TextFit : public ::testing::TestWithParam<Language> {
 protected:
  AppLanguage language_{GetParam().locale};
};

TEST_P(TextFit, OptionsDialogs) {
  for (const DialogTemplate* t : kTemplates) {
    std::unique_ptr<DialogModel> model;
    if (t == &kOnePlayerOptionsTemplate) {
      model = std::make_unique<OnePlayerOptionsDialog>();
    } else {
      model = std::make_unique<TwoPlayerOptionsDialog>();
    }
    QtDialog dlg(*model);
    ExpectCaptionFits(dlg);
    for (const ControlTemplate& c : t->controls) {
      if (!*c.text) continue;
      const QString text = TrDialog(c.text);
      SCOPED_TRACE(c.text);
      switch (c.kind) {
        case ControlKind::kRadioButton:
        case ControlKind::kCheckBox:
        case ControlKind::kPushButton: {
          auto* button = qobject_cast<QAbstractButton*>(dlg.Control(c.id));
          ASSERT_NE(button, nullptr);
          EXPECT_EQ(button->text(), text);
          ExpectButtonFits(*button);
          break;
        }
        case ControlKind::kLabel: {
          QLabel* label = ChildShowing<QLabel>(dlg, text);
          ASSERT_NE(label, nullptr);
          ExpectFits(text, Advance(*label, text), label->contentsRect().width());
          break;
        }
        case ControlKind::kGroupBox: {
          QWidget* group = GroupTitled(dlg, text);
          ASSERT_NE(group, nullptr);
          ExpectFits(text, GroupTitleRect(group->fontMetrics(), text).right() + 1, group->width());
          break;
        }
        case ControlKind::kStepper:
        case ControlKind::kBlackFrame:
          break;
      }
    }
  }
}

TEST_P(TextFit, AboutBox) {
  AboutDialog about;
  ExpectCaptionFits(about);
  const QString version = TrShell(kAboutVersion);
  QLabel* label = ChildShowing<QLabel>(about, version);
  ASSERT_NE(label, nullptr);
  ExpectFits(version, Advance(*label, version), label->contentsRect().width());
  QPushButton* ok = ChildShowing<QPushButton>(about, TrShell(kOkButton));
  ASSERT_NE(ok, nullptr);
  ExpectButtonFits(*ok);
}

// A message box sizes itself to its text and buttons; it must stay within
// the screen, with its text whole (lines broken where it wraps).
TEST_P(TextFit, MessageBoxes) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  for (const Message& m : kMessages) {
    SCOPED_TRACE(m.text);
    GameMessageBox box(TrMessage(m.text), m.style);
    box.show();
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), TrMessage(m.text));
    EXPECT_LE(box.width(), screen.width());
    if (label->wordWrap()) {
      EXPECT_GE(label->height(), label->heightForWidth(label->width()));
    } else {
      ExpectFits(label->text(), label->sizeHint().width(), label->width());
    }
    ExpectCaptionFits(box);
    for (QAbstractButton* b : box.buttons()) ExpectButtonFits(*b);
    box.hide();
  }
}

// The window's caption with an untitled document, the menu bar within the
// window, and every menu item within its menu.
TEST_P(TextFit, WindowTitleAndMenus) {
  auto* board = new QWidget;
  board->setFixedSize(kClientWidth, kClientHeight);
  MainWindow frame(board, [](Command) {});
  frame.ShowDocumentTitle(TrShell(kUntitled));
  ExpectCaptionFits(frame);
  QMenuBar* bar = frame.menuBar();
  ExpectFits(TrShell(kMenuGame) + TrShell(kMenuHelp), bar->sizeHint().width(), frame.width());
  for (QAction* a : bar->actions())
    ExpectFits(a->text(), Advance(*bar, a->text()), bar->actionGeometry(a).width());
  for (QMenu* menu : frame.findChildren<QMenu*>()) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      ExpectFits(a->text(), Advance(*menu, a->text()), menu->actionGeometry(a).width());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(kLanguages),
                         [](const auto& test) { return std::string(test.param.name); });

// Every text has its English; only those that are English already ("OK")
// stay as they are, and no English text keeps a Japanese character.
TEST(EnglishCatalogue, TranslatesEveryText) {
  AppLanguage english(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(english.Translated());
  std::vector<std::pair<const char*, QString>> texts;
  for (const Message& m : kMessages) texts.emplace_back(m.text, TrMessage(m.text));
  for (const char* text : kShellTexts) texts.emplace_back(text, TrShell(text));
  for (const char* text : kAccessTexts) texts.emplace_back(text, TrAccess(text));
  for (const DialogTemplate* t : kTemplates) {
    texts.emplace_back(t->caption, TrDialog(t->caption));
    for (const ControlTemplate& c : t->controls)
      if (*c.text) texts.emplace_back(c.text, TrDialog(c.text));
  }
  for (const auto& [source, shown] : texts) {
    const bool ascii = QByteArray(source) == QString::fromUtf8(source).toLatin1();
    if (!ascii) {
      EXPECT_NE(shown, QString::fromUtf8(source)) << source;
    }
    for (QChar ch : shown) EXPECT_LT(ch.unicode(), 0x80) << source;
  }
}

}  // namespace
}  // namespace soribe

// The screen's scale factor comes from --scale-factor, set before the
// application starts; the whole program shows its texts in its one font.
int main(int argc, char** argv) {
  soribe::ApplyScaleFactorOption(argc, argv);
  QApplication app(argc, argv);
  QFont font(QString::fromUtf8(soribe::shell_text::kFontFamily));
  font.setPixelSize(soribe::shell_text::kFontPixelSize);
  QApplication::setFont(font);
  ::testing::InitGoogleTest(&argc, argv);
  return soribe::BoundTeardown(RUN_ALL_TESTS());
}
