#include "shell/spoken_notices.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace soribe {
namespace {

constexpr char kObjectName[] = "soribe-spoken-notices";

// A hidden widget whose name is one utterance.
class Notice : public QWidget {
 public:
  using QWidget::QWidget;
  QString text;
};

// The notices' hidden parent, a status bar to readers: Orca says the role
// word ("notification") before every notification but those of a status
// bar.
class NoticeArea : public QWidget {
 public:
  using QWidget::QWidget;
};

class NoticeInterface : public QAccessibleWidget {
 public:
  explicit NoticeInterface(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<Notice*>(widget())->text;
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* notice = dynamic_cast<Notice*>(object)) return new NoticeInterface(notice);
  if (auto* area = dynamic_cast<NoticeArea*>(object))
    return new QAccessibleWidget(area, QAccessible::StatusBar);
  return nullptr;
}

// Readers drop what is said while no window of the program is in front.
bool AWindowInFront() {
  const QWidget* front = QApplication::activeWindow();
  return front && front->isVisible();
}

}  // namespace

SpokenNotices::SpokenNotices(QWidget& window) : QObject(&window) {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  setObjectName(kObjectName);
  auto* area = new NoticeArea(&window);
  area->hide();
  for (QWidget*& notice : notices_) notice = new Notice(area);
  // A window coming to the front is read first (its title, then its
  // focus, told on a zero timer of its own), and what was held after it,
  // so that it does not cut that short: two turns of the event loop later.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!now || held_.isEmpty()) return;
    QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { TellHeld(); }); });
  });
}

SpokenNotices* SpokenNotices::Of(const QWidget* widget) {
  if (!widget) return nullptr;
  return dynamic_cast<SpokenNotices*>(
      widget->window()->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly));
}

void SpokenNotices::Say(const QString& text) {
  said_ = text;
  if (!AWindowInFront() || !held_.isEmpty()) {
    held_ << text;
    return;
  }
  Tell(text);
}

void SpokenNotices::TellHeld() {
  if (!AWindowInFront()) return;
  const QStringList held = std::exchange(held_, {});
  for (const QString& text : held) Tell(text);
}

void SpokenNotices::Tell(const QString& text) {
  auto* notice = static_cast<Notice*>(notices_[next_]);
  next_ = (next_ + 1) % kNotices;
  notice->text = text;
  if (!QAccessible::isActive()) return;
  QAccessibleEvent named(notice, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace soribe
