#include "shell/board_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "play/board_view.h"
#include "shell/board_accessible.h"

namespace soribe {
namespace {

constexpr char kObjectName[] = "soribe-announcer";

// A hidden widget whose name is one utterance.
class Notice : public QWidget {
 public:
  using QWidget::QWidget;
  QString text;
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
  return nullptr;
}

}  // namespace

BoardAnnouncer::BoardAnnouncer(QWidget& window, BoardView& view) : QObject(&window), view_(view) {
  setObjectName(kObjectName);
  for (QWidget*& notice : notices_) {
    notice = new Notice(&window);
    notice->hide();
  }
  view_.SetAnnouncer(this);
}

BoardAnnouncer::~BoardAnnouncer() { view_.SetAnnouncer(nullptr); }

BoardAnnouncer* BoardAnnouncer::Of(const QWidget* widget) {
  if (!widget) return nullptr;
  return dynamic_cast<BoardAnnouncer*>(
      widget->window()->findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly));
}

void BoardAnnouncer::Announce(const Announcement& announcement) {
  Say(AnnouncementText(view_, announcement));
}

void BoardAnnouncer::Say(const QString& text) {
  said_ = text;
  auto* notice = static_cast<Notice*>(notices_[next_]);
  next_ = (next_ + 1) % kNotices;
  notice->text = text;
  if (!QAccessible::isActive()) return;
  QAccessibleEvent named(notice, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
  QAccessibleEvent shown(notice, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void InstallAnnouncerAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace soribe
