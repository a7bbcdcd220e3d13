// The game's news in words, in the game's language, said through the
// window's spoken notices.
#pragma once

#include <QObject>

#include "play/announcement.h"

class QWidget;

namespace soribe {

class BoardView;
class SpokenNotices;

class BoardAnnouncer : public QObject, public Announcer {
 public:
  // Becomes a child of the game's window, with the window's notices, and
  // the view's announcer; the view must outlive it.
  BoardAnnouncer(QWidget& window, BoardView& view);
  ~BoardAnnouncer() override;

  void Announce(const Announcement& announcement) override;

 private:
  BoardView& view_;
  SpokenNotices* notices_;
};

}  // namespace soribe
