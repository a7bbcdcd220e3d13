/*
 * Two focusable arrow buttons whose clicks and Left and Right keys all end in Step, which hands +1
 * or -1 to the handler. The stepper stores no value: its owner reports the current one through
 * ShowValue, which renames the arrows for screen readers.
 */
#include "shell/stepper.h"

#include <QKeyEvent>
#include <QToolButton>

#include "res/access_strings.h"
#include "shell/language.h"

namespace soribe {
namespace {

constexpr int kForward = 1;
constexpr int kBackward = -1;

}  // namespace

Stepper::Stepper(QWidget* parent)
    : QWidget(parent),
      left_(MakeArrow(Qt::LeftArrow, kForward)),
      right_(MakeArrow(Qt::RightArrow, kBackward)) {
  // Its arrows take the focus.
  setFocusPolicy(Qt::NoFocus);
}

void Stepper::SetAccessibleNames(const QString& name, const QString& left, const QString& right) {
  setAccessibleName(name);
  leftName_ = left;
  rightName_ = right;
  left_->setAccessibleName(left);
  right_->setAccessibleName(right);
}

// Builds on the stored plain names, not the current ones, so values don't pile up from step to
// step. An empty value brings the plain names back.
void Stepper::ShowValue(const QString& value) {
  const QString showing = TrAccess(access_text::kNamedValue);
  left_->setAccessibleName(value.isEmpty() ? leftName_ : showing.arg(leftName_, value));
  right_->setAccessibleName(value.isEmpty() ? rightName_ : showing.arg(rightName_, value));
}

// Runs while left_ and right_ are still being initialised, so it must not use them.
QToolButton* Stepper::MakeArrow(Qt::ArrowType arrow, int delta) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);  // held down, it keeps stepping
  button->setFocusPolicy(Qt::StrongFocus);
  button->installEventFilter(this);
  connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
  return button;
}

void Stepper::Step(int delta) {
  if (onStep_) onStep_(delta);
}

bool Stepper::StepByKey(int key) {
  switch (key) {
    case Qt::Key_Left:
      Step(kForward);
      return true;
    case Qt::Key_Right:
      Step(kBackward);
      return true;
    default:
      return false;
  }
}

void Stepper::keyPressEvent(QKeyEvent* event) {
  if (!StepByKey(event->key())) QWidget::keyPressEvent(event);
}

// A focused arrow would pass the focus on with the arrow keys.
bool Stepper::eventFilter(QObject* watched, QEvent* event) {
  // True stops the event here, so the button never sees Left or Right. Other keys go on to it,
  // which keeps Space clicking and Tab moving the focus.
  if (event->type() == QEvent::KeyPress && (watched == left_ || watched == right_))
    return StepByKey(static_cast<QKeyEvent*>(event)->key());
  return false;
}

void Stepper::resizeEvent(QResizeEvent*) {
  // With an odd width the right arrow is one pixel wider, leaving no gap.
  const int half = width() / 2;
  left_->setGeometry(0, 0, half, height());
  right_->setGeometry(half, 0, width() - half, height());
}

}  // namespace soribe
