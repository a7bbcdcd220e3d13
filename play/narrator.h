// The game's news as announcements: a listener of the turn flow that hands
// each announcement, the counts and whose turn it is filled in, to whoever
// says it.
#pragma once

#include <cstddef>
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
  void QuestionAsked(const Question& question) override;
  void TurnPassed(int player) override;
  void PositionSet() override;
  void PositionRestored() override;
  void HistoryChanged() override;
  void MoveSuggested(Cell cell) override;
  void GameOver(const Outcome& outcome) override;
  void Tell(Announcement announcement);

  const TurnFlow& flow_;
  std::function<void(const Announcement&)> say_;
  // The moves on the board when the history last changed: what undo and
  // redo went from.
  std::size_t movesShown_ = 0;
  // The pass that comes is the answer to its message box.
  bool passAsked_ = false;
};

}  // namespace soribe
