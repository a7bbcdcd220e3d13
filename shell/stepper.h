// A stepper: a left and a right arrow side by side. It proposes a step
// forward, +1, for its left arrow and a step back, −1, for its right
// arrow. Tab reaches each arrow; Space steps the focused one, and the Left
// and Right keys step as the arrows do while either has the focus.
#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace soribe {

class Stepper : public QWidget {
 public:
  explicit Stepper(QWidget* parent = nullptr);

  // Called with the proposed change, +1 or −1, at each step.
  void SetStepHandler(std::function<void(int)> handler) { onStep_ = std::move(handler); }

  QToolButton* LeftArrow() const { return left_; }
  QToolButton* RightArrow() const { return right_; }

  // Names the control and its arrows for screen readers: what it changes,
  // and which way each arrow steps.
  void SetAccessibleNames(const QString& name, const QString& left, const QString& right);
  // Names both arrows anew with what the stepper now shows: a screen
  // reader speaks the focused arrow's new name after each step.
  void ShowValue(const QString& value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QToolButton* MakeArrow(Qt::ArrowType arrow, int delta);
  void Step(int delta);
  bool StepByKey(int key);

  std::function<void(int)> onStep_;
  QString leftName_;
  QString rightName_;
  QToolButton* left_;
  QToolButton* right_;
};

}  // namespace soribe
