// A dialog built from its template as Qt widgets: every control at its
// pixel place (dialog units at the 7 × 12 base units of the dialog font),
// the black frame laid around the dialog's picture panel,
// steppers as pairs of arrows, and the dialog's own pictures shown
// from the client surface that the dialog draws on: above the group boxes,
// whose look some styles tint, and beneath every other control.
#pragma once

#include <QDialog>
#include <QImage>
#include <QRegion>
#include <map>
#include <vector>

#include "platform/dialog_model.h"
#include "platform/platform.h"

class QAbstractButton;
class QButtonGroup;
class QFontMetrics;

namespace soribe {

// Where a group box draws its title, within the box: on the top line, near
// the left end.
QRect GroupTitleRect(const QFontMetrics& metrics, const QString& title);

class SpokenNotices;

class QtDialog : public QDialog, private DialogControls {
 public:
  explicit QtDialog(DialogModel& model, QWidget* parent = nullptr);
  ~QtDialog() override;

  // Moves the model's values into the controls, runs the dialog modally
  // and, when it ends with OK, moves them back: kOk or kCancel. Escape and
  // the close box cancel.
  StandardButton Run();

  // The control with this id, or nullptr.
  QWidget* Control(int id) const;
  // The black frame around the pictures, or nullptr.
  QWidget* PictureFrame() const { return pictureFrame_; }

 protected:
  void accept() override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* MakeControl(const ControlTemplate& c);
  QAbstractButton* MakeRadioButton(const ControlTemplate& c);
  QWidget* MakeStepper(const ControlTemplate& c);
  QAbstractButton* Button(int id) const;
  void ShowChange(int x, int y, int w, int h);
  void PaintPictures(QWidget* layer, const QRegion& region);
  QImage ShownPictures(QSize size) const;
  void FramePictures(QWidget* frame);
  void StackPictures(const std::vector<QWidget*>& controls);
  void ExchangeValues(DialogExchange::Direction direction);
  void TabToCheckedRadios();
  void NamePictures();
  void SayStepped(int stepperId);

  bool IsChecked(int id) const override;
  void SetChecked(int id, bool checked) override;

  DialogModel& model_;
  Surface client_;
  QRegion drawn_;  // what the model has drawn; the rest is the dialog's own face
  bool painting_ = false;
  QWidget* pictures_;
  QWidget* pictureFrame_ = nullptr;
  std::map<int, QWidget*> controls_;
  QButtonGroup* radioGroup_ = nullptr;  // the group being built
  std::vector<QWidget*> pictureNames_;  // one per picture of the model
  SpokenNotices* notices_;
};

}  // namespace soribe
