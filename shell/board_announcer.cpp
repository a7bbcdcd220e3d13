/*
 * The narrator hears the game's news and calls back with announcements, which are put into words
 * here and spoken.
 */
#include "shell/board_announcer.h"

#include <QWidget>

#include "play/game.h"
#include "shell/board_accessible.h"
#include "shell/spoken_notices.h"

namespace soribe {

BoardAnnouncer::BoardAnnouncer(QWidget& window, Game& game)
    : QObject(&window),
      game_(game),
      notices_(new SpokenNotices(window)),
      narrator_(game.flow(), [this](const Announcement& announcement) {
        // Reads the speech level afresh, so SetSpeech counts from the next announcement.
        const QString text = AnnouncementText(game_.flow(), announcement, speech_);
        if (!text.isEmpty()) notices_->Say(text);
      }) {
  game_.AddListener(&narrator_);
}

// Unregisters before the member narrator is destroyed, lest the game call a dead listener.
BoardAnnouncer::~BoardAnnouncer() { game_.RemoveListener(&narrator_); }

}  // namespace soribe
