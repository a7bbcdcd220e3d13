/*
 * Replays a record through Position, keeping the position before each move and the final one, and
 * exchanges the players of a record.
 */
#include "game/record_replay.h"

#include "game/outcome.h"

namespace soribe {

void PassIfStuck(Position& position) {
  const Outcome outcome = Judge(position);
  // In a replay, Play has already handed the turn over; this hands it back when the new side is
  // stuck.
  if (!outcome.Over() && outcome.mustPass) position.Pass();
}

std::optional<ReplayedGame> ReplayRecord(const GameRecord& record) {
  ReplayedGame game;
  Position position = Position::Start(record.first);
  for (const Cell cell : record.moves) {
    game.positions.push_back(position);
    if (!position.Play(cell).Placed()) return std::nullopt;
    PassIfStuck(position);
    game.moves.push_back(cell);
  }
  game.positions.push_back(position);
  return game;
}

GameRecord ExchangePlayers(const GameRecord& record) {
  GameRecord exchanged = record;
  // Mirroring takes (3, 3) to (4, 3), so each player's centre discs land on the other's and the
  // exchanged game replays alike.
  for (Cell& m : exchanged.moves) m.x = kBoardSize - 1 - m.x;
  exchanged.first = Opponent(record.first);
  if (record.computer != 0) exchanged.computer = Opponent(record.computer);
  return exchanged;
}

}  // namespace soribe
