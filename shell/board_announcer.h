// The game's news in words, in the game's language, said through the
// window's spoken notices.
#pragma once

#include <QObject>

#include "play/narrator.h"
#include "shell/board_accessible.h"

class QWidget;

namespace soribe {

class Game;
class SpokenNotices;

class BoardAnnouncer : public QObject {
 public:
  // Becomes a child of the game's window, with the window's notices, and
  // listens to the game, which must outlive it.
  BoardAnnouncer(QWidget& window, Game& game);
  ~BoardAnnouncer() override;

  void SetSpeech(Speech speech) { speech_ = speech; }

 private:
  Game& game_;
  SpokenNotices* notices_;
  Speech speech_ = Speech::kBrief;
  Narrator narrator_;
};

}  // namespace soribe
