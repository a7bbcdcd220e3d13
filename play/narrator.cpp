#include "play/narrator.h"

#include "game/outcome.h"

namespace soribe {

Narrator::Narrator(const TurnFlow& flow, std::function<void(const Announcement&)> say)
    : flow_(flow), say_(std::move(say)) {}

// Told before the flow goes on: a pass or the end it finds opens a box.
void Narrator::MoveShown(const MoveResult& move) {
  Tell({.kind = Announcement::Kind::kMove,
        .player = move.player,
        .cell = move.placed,
        .turned = static_cast<int>(move.flips.size())});
}

void Narrator::TurnPassed(int player) {
  Tell({.kind = Announcement::Kind::kPass, .player = player});
}

void Narrator::PositionRestored() {
  Tell({.kind = Announcement::Kind::kRestored,
        .turned = static_cast<int>(flow_.MovesShown().size())});
}

// A game opened says where it stands: how it ended, or the moves so far
// and whose turn it is.
void Narrator::PositionSet() {
  if (const std::optional<Outcome> result = flow_.Result()) {
    Tell({.kind = Announcement::Kind::kResult, .player = result->winner});
    return;
  }
  Tell({.kind = Announcement::Kind::kRestored,
        .turned = static_cast<int>(flow_.MovesShown().size())});
}

void Narrator::MoveSuggested(Cell cell) {
  Tell({.kind = Announcement::Kind::kSuggestion, .cell = cell});
}

void Narrator::GameOver(const Outcome& outcome) {
  Tell({.kind = Announcement::Kind::kResult, .player = outcome.winner});
}

// A side that must pass is not told it is its turn: the pass follows.
void Narrator::Tell(Announcement announcement) {
  const Position& position = flow_.position();
  const Outcome outcome = Judge(position);
  if (!outcome.Over())
    announcement.toMove =
        outcome.mustPass ? Opponent(position.SideToMove()) : position.SideToMove();
  else
    announcement.winner = outcome.winner;
  announcement.count1 = position.Count(kPlayer1);
  announcement.count2 = position.Count(kPlayer2);
  say_(announcement);
}

}  // namespace soribe
