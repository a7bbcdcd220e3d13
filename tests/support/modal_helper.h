// Answers the next modal dialog from inside its own event loop.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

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

// Answers the message boxes that open from now on, one step each, in
// order: a look at the open box, then a click on a button. A box that has
// been answered hides at once, so the next visible box is the next one.
class BoxAnswers {
 public:
  struct Step {
    QString button;
    std::function<void(QMessageBox*)> look;
  };

  explicit BoxAnswers(std::vector<Step> steps) : steps_(std::move(steps)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(1);
  }
  bool Done() const { return next_ == steps_.size(); }
  // Lets the event loop run until every step has been taken: the game's
  // questions open while the event loop goes on.
  bool Finish(int timeoutMs = 5000) {
    return QTest::qWaitFor([this] { return Done(); }, timeoutMs);
  }

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || Done()) return;
    const Step& step = steps_[next_++];
    if (step.look) step.look(box);
    ButtonWithText(box, step.button)->click();
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QTimer timer_;
};

}  // namespace soribe::testing
