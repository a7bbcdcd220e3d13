#include "shell/board_announcer.h"

#include <QWidget>

#include "play/board_view.h"
#include "shell/board_accessible.h"
#include "shell/spoken_notices.h"

namespace soribe {

BoardAnnouncer::BoardAnnouncer(QWidget& window, BoardView& view)
    : QObject(&window), view_(view), notices_(new SpokenNotices(window)) {
  view_.SetAnnouncer(this);
}

BoardAnnouncer::~BoardAnnouncer() { view_.SetAnnouncer(nullptr); }

void BoardAnnouncer::Announce(const Announcement& announcement) {
  notices_->Say(AnnouncementText(view_, announcement));
}

}  // namespace soribe
