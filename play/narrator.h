// The game's news as announcements: a listener of the turn flow that hands
// each announcement, the counts and whose turn it is filled in, to whoever
// says it.
#pragma once

#include <functional>

#include "play/announcement.h"
#include "play/game_listener.h"
#include "play/turn_flow.h"

namespace soribe {

class Narrator : public GameListener {
 public:
  Narrator(const TurnFlow& flow, std::function<void(const Announcement&)> say);

 private:
  void MoveShown(const MoveResult& move) override;
  void TurnPassed(int player) override;
  void PositionSet() override;
  void PositionRestored() override;
  void MoveSuggested(Cell cell) override;
  void GameOver(const Outcome& outcome) override;
  void Tell(Announcement announcement);

  const TurnFlow& flow_;
  std::function<void(const Announcement&)> say_;
};

}  // namespace soribe
