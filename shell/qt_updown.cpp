/*
 * A pair of arrow buttons that turns clicks and the Left and Right keys into steps of +1 (left)
 * and -1 (right). Both routes meet in Step, which passes the change to the handler and keeps no
 * value itself.
 */
#include "shell/qt_updown.h"

#include <QKeyEvent>
#include <QToolButton>

namespace soribe {
namespace {

constexpr int kForward = 1;
constexpr int kBackward = -1;

}  // namespace

QtUpDown::QtUpDown(QWidget* parent)
    : QWidget(parent),
      left_(MakeArrow(Qt::LeftArrow, kForward)),
      right_(MakeArrow(Qt::RightArrow, kBackward)) {
  // Reached by clicking only, never by Tab; then the arrow keys step it.
  setFocusPolicy(Qt::ClickFocus);
}

QToolButton* QtUpDown::MakeArrow(Qt::ArrowType arrow, int delta) {
  auto* button = new QToolButton(this);
  button->setArrowType(arrow);
  button->setAutoRepeat(true);  // held down, it keeps stepping
  button->setFocusPolicy(Qt::NoFocus);
  // The button refuses the focus, so a press hands it to this widget, whose keyPressEvent then
  // gets the arrow keys.
  connect(button, &QToolButton::pressed, this, [this] { setFocus(Qt::MouseFocusReason); });
  connect(button, &QToolButton::clicked, this, [this, delta] { Step(delta); });
  return button;
}

void QtUpDown::Step(int delta) {
  if (onDelta_) onDelta_(delta);
}

void QtUpDown::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      Step(kForward);
      break;
    case Qt::Key_Right:
      Step(kBackward);
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void QtUpDown::resizeEvent(QResizeEvent*) {
  // The right arrow takes the odd pixel: a width of 33 splits into 16 and 17.
  const int half = width() / 2;
  left_->setGeometry(0, 0, half, height());
  right_->setGeometry(half, 0, width() - half, height());
}

}  // namespace soribe
