/*
 * Runs real Qt dialogs under queued scripts and checks the pixels they draw. Run builds a dialog
 * for the model, has a timer start the front script once events are processed, and returns the
 * dialog's result. The scripts act through the helpers, which find a control by id and send it
 * mouse, key or click events. An image from Grab can then go to ExpectPictures, which rebuilds the
 * expected pixels from the resource sheets.
 */
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "platform/platform.h"
#include "res/dialog_templates.h"
#include "res/resources.h"
#include "res/sprite_sheets.h"
#include "shell/stepper.h"

namespace soribe::testing {
namespace {

Stepper* StepperOf(QtDialog& dlg, int id) {
  auto* stepper = dynamic_cast<Stepper*>(dlg.Control(id));
  EXPECT_NE(stepper, nullptr) << "no stepper " << id;
  return stepper;
}

QAbstractButton* Button(QtDialog& dlg, int id) {
  auto* button = qobject_cast<QAbstractButton*>(dlg.Control(id));
  EXPECT_NE(button, nullptr) << "no button " << id;
  return button;
}

// Alpha is dropped, so that a grabbed pixel compares with the sheets' Rgb values.
Rgb PixelAt(const QImage& image, int x, int y) {
  const QRgb p = image.pixel(x, y);
  return MakeRgb(qRed(p), qGreen(p), qBlue(p));
}

// Pixels of the w × h picture at (x0, y0) that differ from `expected`.
int CountDifferences(const QImage& grab, int x0, int y0, int w, int h,
                     const std::function<Rgb(int, int)>& expected) {
  // Counting on past the first mismatch lets one failure show how much of the picture is wrong.
  // `expected` gets coordinates within the picture, not within the grab.
  int differences = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (PixelAt(grab, x0 + x, y0 + y) != expected(x, y)) ++differences;
  return differences;
}

}  // namespace

StandardButton DialogDriver::Run(DialogModel& model) {
  // The pointer is not owned and is good only while the caller's model lives.
  opened_.push_back(&model);
  QtDialog dlg(model);
  DialogScript script;
  if (!scripts_.empty()) {
    script = std::move(scripts_.front());
    // Removed before the dialog runs, so that a dialog opened from within this script takes the
    // next one.
    scripts_.pop_front();
  }
  // The timer has to be set before dlg.Run(), whose event loop fires it. With no script queued,
  // `script` is empty and the visibility check alone closes the dialog, recording a failure.
  QTimer::singleShot(0, &dlg, [&dlg, script] {
    if (script) script(dlg);
    // A script that leaves the dialog open would hang the test.
    if (dlg.isVisible()) {
      ADD_FAILURE() << "the script left the dialog open";
      dlg.reject();
    }
  });
  return dlg.Run();
}

void ClickLeftArrow(QtDialog& dlg, int id) {
  QTest::mouseClick(StepperOf(dlg, id)->LeftArrow(), Qt::LeftButton);
}

void ClickRightArrow(QtDialog& dlg, int id) {
  QTest::mouseClick(StepperOf(dlg, id)->RightArrow(), Qt::LeftButton);
}

void PressKey(QtDialog& dlg, int id, int key) {
  QTest::keyClick(StepperOf(dlg, id), static_cast<Qt::Key>(key));
}

void SetChecked(QtDialog& dlg, int id, bool checked) {
  QAbstractButton* button = Button(dlg, id);
  // click() sends the signals of a user's click but toggles a check box, so a box already in the
  // wanted state is left alone.
  if (button->isChecked() != checked) button->click();
}

bool IsChecked(QtDialog& dlg, int id) { return Button(dlg, id)->isChecked(); }

void ClickOk(QtDialog& dlg) { QTest::mouseClick(Button(dlg, kOkButtonId), Qt::LeftButton); }
void ClickCancel(QtDialog& dlg) { QTest::mouseClick(Button(dlg, kCancelButtonId), Qt::LeftButton); }
void PressEscape(QtDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }
void PressEnter(QtDialog& dlg) { QTest::keyClick(&dlg, Qt::Key_Return); }
void CloseBox(QtDialog& dlg) { dlg.close(); }

QImage Grab(QtDialog& dlg) { return dlg.grab().toImage(); }

void ExpectPictures(const QImage& grab, const StylePictureLayout& pictures, int boardStyle,
                    int disc1, int disc2) {
  // Static, so the sheets are loaded once and shared by later calls.
  static const Surface discs = LoadBitmapResource(kDiscSheetId);
  static const Surface tiles = LoadBitmapResource(kTileSheetId);
  const int types[2] = {disc1, disc2};
  for (int p = 0; p < 2; ++p) {
    // The disc where the mask is black, black where it is white.
    const auto discOnBlack = [&, type = types[p]](int x, int y) {
      const bool inShape = discs.GetPixel(kDiscMaskX + x, y) == MakeRgb(0, 0, 0);
      // Disc types lie side by side in the sheet, type 2 starting at x = 2 * kDiscWidth, while one
      // mask serves them all.
      return inShape ? discs.GetPixel(kDiscWidth * type + x, y) : MakeRgb(0, 0, 0);
    };
    EXPECT_EQ(CountDifferences(grab, pictures.disc[p].x, pictures.disc[p].y, kDiscWidth,
                               kDiscHeight, discOnBlack),
              0)
        << "player " << p + 1 << "'s disc, type " << types[p];
  }
  const auto tile = [&](int x, int y) { return tiles.GetPixel(kTileWidth * boardStyle + x, y); };
  EXPECT_EQ(CountDifferences(grab, pictures.tile.x, pictures.tile.y, kTileWidth, kTileHeight, tile),
            0)
      << "board style " << boardStyle;
  // The panel's corner inside the frame, and the gap between the discs.
  EXPECT_EQ(PixelAt(grab, pictures.panelLeft + 2, pictures.panelTop + 1), MakeRgb(0, 0, 0));
  EXPECT_EQ(PixelAt(grab, pictures.disc[0].x + kDiscWidth + 5, pictures.disc[0].y + 20),
            MakeRgb(0, 0, 0));
}

}  // namespace soribe::testing
