// The game's news as screen readers speak it. Qt 6.4 sends no
// announcement of its own, so notifications that are never drawn take the
// utterances as their names and tell readers they have just shown: Orca
// speaks a notification as it shows. Readers ask for the name when they
// get to the event, so utterances take turns on a few notifications, and a
// quick second one does not overwrite the first before it is read; nor
// does a reader take it for a repeat of the event before.
#pragma once

#include <QObject>
#include <QString>
#include <array>

#include "play/announcement.h"

class QWidget;

namespace soribe {

class BoardView;

class BoardAnnouncer : public QObject, public Announcer {
 public:
  // Becomes a child of the game's window and the view's announcer; the
  // view must outlive it.
  BoardAnnouncer(QWidget& window, BoardView& view);
  ~BoardAnnouncer() override;

  // The announcer of the window that holds `widget`, or nullptr.
  static BoardAnnouncer* Of(const QWidget* widget);

  void Announce(const Announcement& announcement) override;
  // Says `text` now.
  void Say(const QString& text);
  // What was said last.
  const QString& LastSaid() const { return said_; }

 private:
  static constexpr int kNotices = 4;

  BoardView& view_;
  std::array<QWidget*, kNotices> notices_{};
  int next_ = 0;
  QString said_;
};

// Lets Qt's accessibility see the announcer's notices as notifications.
void InstallAnnouncerAccessibility();

}  // namespace soribe
