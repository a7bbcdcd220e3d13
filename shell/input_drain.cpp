/*
 * Runs the event loop once with a temporary filter on the application object, which sees events
 * before their receivers do.
 */
#include "shell/input_drain.h"

#include <QApplication>
#include <QEvent>

namespace soribe {
namespace {

class InputSink : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::Shortcut:
      case QEvent::ContextMenu:
        // True ends the event here; the rest, such as paints and timers, are delivered as usual.
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

void DropWaitingInput() {
  InputSink sink;
  QCoreApplication::instance()->installEventFilter(&sink);
  QCoreApplication::processEvents();
  // From here on new input reaches the widgets again.
  QCoreApplication::instance()->removeEventFilter(&sink);
}

}  // namespace soribe
