// Answers the next modal dialog from inside its own event loop.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace soribe::testing {

// Runs `act` on the modal widget as soon as one is open (polled, since the
// dialog opens only after the caller has started it).
inline void WhenModalOpens(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      act(modal);
    }
  });
  timer->start(1);
}

// The dialog's push button whose text, without the '&' marks, is `text`.
inline QAbstractButton* ButtonWithText(QWidget* dialog, const QString& text) {
  for (auto* b : dialog->findChildren<QAbstractButton*>())
    if (b->text().remove('&') == text) return b;
  return nullptr;
}

}  // namespace soribe::testing
