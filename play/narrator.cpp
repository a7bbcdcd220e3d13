#include "play/narrator.h"

#include <algorithm>

#include "game/outcome.h"

namespace soribe {

Narrator::Narrator(const TurnFlow& flow, std::function<void(const Announcement&)> say)
    : flow_(flow), say_(std::move(say)) {}

// Told before the flow goes on: a pass or the end it finds opens a box.
// The counts wait for the news that follows at once: the computer's reply,
// a pass or the result.
void Narrator::MoveShown(const MoveResult& move) {
  const Outcome outcome = Judge(flow_.position());
  const bool replyFollows =
      !outcome.Over() && !outcome.mustPass && !flow_.IsHuman(flow_.position().SideToMove());
  Tell({.kind = Announcement::Kind::kMove,
        .player = move.player,
        .cell = move.placed,
        .turned = static_cast<int>(move.flips.size()),
        .countsFollow = outcome.Over() || outcome.mustPass || replyFollows});
}

void Narrator::QuestionAsked(const Question& question) {
  passAsked_ = question.kind == Question::Kind::kPass;
}

void Narrator::TurnPassed(int player) {
  Tell({.kind = Announcement::Kind::kPass, .player = player, .inBox = passAsked_});
  passAsked_ = false;
}

void Narrator::HistoryChanged() { movesShown_ = flow_.MovesShown().size(); }

void Narrator::PositionRestored() {
  const std::size_t now = flow_.MovesShown().size();
  Tell({.kind = Announcement::Kind::kRestored,
        .turned = static_cast<int>(now),
        .moves = flow_.MovesPlayed(std::min(now, movesShown_), std::max(now, movesShown_)),
        .undone = now < movesShown_});
}

// A game opened says where it stands: how it ended, or the moves so far,
// the last of them and whose turn it is.
void Narrator::PositionSet() {
  passAsked_ = false;
  if (const std::optional<Outcome> result = flow_.Result()) {
    Tell({.kind = Announcement::Kind::kResult, .player = result->winner});
    return;
  }
  Tell({.kind = Announcement::Kind::kOpened,
        .turned = static_cast<int>(flow_.MovesShown().size()),
        .moves = flow_.LastTurnMoves()});
}

void Narrator::MoveSuggested(Cell cell) {
  Tell({.kind = Announcement::Kind::kSuggestion, .cell = cell});
}

// A question about a new game follows the end.
void Narrator::GameOver(const Outcome& outcome) {
  Tell({.kind = Announcement::Kind::kResult, .player = outcome.winner, .inBox = true});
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
