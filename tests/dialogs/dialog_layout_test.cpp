// The dialogs as built from their templates: every control where the
// template puts it, the pictures inside the sunken frame under their
// labels, and the pictures in the pixels of the open dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "res/dialog_templates.h"
#include "res/sprite_sheets.h"
#include "shell/qt_platform.h"
#include "tests/support/button_printers.h"
#include "tests/support/dialog_driver.h"

namespace soribe::testing {
namespace {

QRect QRectOf(const PixelRect& r) { return QRect(r.x, r.y, r.w, r.h); }

struct DialogCase {
  const char* what;
  DialogModel* (*make)();
  QSize clientSize;
  const StylePictureLayout* pictures;
};

const DialogCase kDialogs[] = {
    {"one_player", []() -> DialogModel* { return new OnePlayerOptionsDialog; }, QSize(369, 250),
     &kOnePlayerOptionsPictures},
    {"two_player", []() -> DialogModel* { return new TwoPlayerOptionsDialog; }, QSize(369, 268),
     &kTwoPlayerOptionsPictures},
};

class DialogLayout : public ::testing::TestWithParam<DialogCase> {
 protected:
  std::unique_ptr<DialogModel> model_{GetParam().make()};
};

TEST_P(DialogLayout, EveryControlFromTheTemplate) {
  QtDialog dlg(*model_);
  EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("ﾀﾞｲｱﾛｸﾞ"));
  EXPECT_EQ(dlg.size(), GetParam().clientSize);
  EXPECT_EQ(dlg.font().family(), "IPAPGothic");
  EXPECT_EQ(dlg.font().pixelSize(), 12);

  std::vector<QString> groupTitles, labels;
  for (auto* w : dlg.findChildren<QWidget*>()) groupTitles.push_back(w->accessibleName());
  for (auto* label : dlg.findChildren<QLabel*>()) labels.push_back(label->text());
  for (const ControlTemplate& c : model_->Template().controls) {
    const QString text = QString::fromUtf8(c.text);
    if (c.kind == ControlKind::kGroupBox) {
      EXPECT_NE(std::find(groupTitles.begin(), groupTitles.end(), text), groupTitles.end());
    }
    if (c.kind == ControlKind::kLabel) {
      EXPECT_NE(std::find(labels.begin(), labels.end(), text), labels.end());
    }
    if (c.id == kNoControlId) continue;
    QWidget* control = dlg.Control(c.id);
    ASSERT_NE(control, nullptr) << c.id;
    EXPECT_EQ(control->geometry(), QRectOf(ToPixels(c))) << c.id;
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
      EXPECT_EQ(button->text(), text);
    }
  }
  auto* ok = qobject_cast<QPushButton*>(dlg.Control(kOkButtonId));
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(qobject_cast<QPushButton*>(dlg.Control(kCancelButtonId))->text(),
            QString::fromUtf8("ｷｬﾝｾﾙ"));
}

// The picture places are fixed pixels, the controls follow the fixed base
// units: the frame's inside, within its 4 pixels of edges and black line, is
// the black panel, so every picture shows whole inside it, below its label
// and within the label's columns; the frame touches no other control.
TEST_P(DialogLayout, PicturesInsideTheFrameUnderTheirLabels) {
  const StylePictureLayout& p = *GetParam().pictures;
  QtDialog dlg(*model_);
  ASSERT_NE(dlg.PictureFrame(), nullptr);
  const QRect frame = dlg.PictureFrame()->geometry();
  const QRect inside = frame.adjusted(4, 4, -4, -4);
  std::vector<QRect> labels;
  for (const ControlTemplate& c : model_->Template().controls) {
    if (c.kind == ControlKind::kLabel) labels.push_back(QRectOf(ToPixels(c)));
    if (c.kind == ControlKind::kLabel || c.kind == ControlKind::kBlackFrame) continue;
    if (c.kind == ControlKind::kGroupBox) {
      EXPECT_TRUE(QRectOf(ToPixels(c)).contains(frame) || !QRectOf(ToPixels(c)).intersects(frame));
      continue;
    }
    EXPECT_FALSE(frame.intersects(QRectOf(ToPixels(c)))) << c.id;
  }
  ASSERT_EQ(labels.size(), 3u);
  const QRect panel(QPoint(p.panelLeft, p.panelTop), QPoint(p.panelRight - 1, p.panelBottom - 1));
  const QRect pictures[3] = {QRect(p.disc[0].x, p.disc[0].y, kDiscWidth, kDiscHeight),
                             QRect(p.disc[1].x, p.disc[1].y, kDiscWidth, kDiscHeight),
                             QRect(p.tile.x, p.tile.y, kTileWidth, kTileHeight)};
  EXPECT_EQ(inside, panel);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(inside.contains(pictures[i])) << "picture " << i;
    EXPECT_GT(frame.top(), labels[i].bottom()) << "label " << i;
    EXPECT_GE(pictures[i].top(), labels[i].bottom()) << "picture " << i;
    EXPECT_GE(pictures[i].left(), labels[i].left()) << "picture " << i;
    EXPECT_LE(pictures[i].left(), labels[i].right()) << "picture " << i;
  }
}

// The pictures in the dialog's pixels, made from the dialog's own sheets,
// which it loads at its first paint and keeps for the next opening.
TEST_P(DialogLayout, PicturesInTheOpenDialog) {
  auto& styles = dynamic_cast<StyleDialog&>(*model_);
  styles.SetStyle(0, 5);
  styles.SetStyle(1, 2);
  styles.SetStyle(2, 0);
  DialogDriver dialogs;
  for (int opening = 0; opening < 2; ++opening) {
    dialogs.Then([&](QtDialog& dlg) {
      ExpectPictures(Grab(dlg), *GetParam().pictures, 5, 2, 0);
      ClickCancel(dlg);
    });
    EXPECT_EQ(dialogs.Run(*model_), StandardButton::kCancel);
    EXPECT_TRUE(styles.PictureSheets().loaded);
  }
  EXPECT_EQ(styles.PictureSheets().discs.Width(), kDiscSheetWidth);
  EXPECT_EQ(styles.PictureSheets().tiles.Width(), kTileSheetWidth);
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogLayout, ::testing::ValuesIn(kDialogs),
                         [](const auto& test) { return std::string(test.param.what); });

// The Qt platform runs the same dialog: OK exchanges the controls back,
// the close box cancels.
TEST(QtPlatformDialog, RunsTheDialogModally) {
  QtPlatform platform;
  OnePlayerOptionsDialog dlg;
  dlg.SetLevelIndex(1);
  QTimer::singleShot(0, [] {
    auto* open = dynamic_cast<QtDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    SetChecked(*open, kLevel4ButtonId, true);
    SetChecked(*open, kHintsCheckBoxId, true);
    ClickOk(*open);
  });
  EXPECT_EQ(platform.RunDialog(dlg), StandardButton::kOk);
  EXPECT_EQ(dlg.LevelIndex(), 3);
  EXPECT_EQ(dlg.Hints(), 1);

  QTimer::singleShot(0, [] {
    auto* open = dynamic_cast<QtDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    SetChecked(*open, kLevel1ButtonId, true);
    CloseBox(*open);
  });
  EXPECT_EQ(platform.RunDialog(dlg), StandardButton::kCancel);
  EXPECT_EQ(dlg.LevelIndex(), 3);
}

}  // namespace
}  // namespace soribe::testing
