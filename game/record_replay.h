// A saved game's moves played again by the rules, from the start position
// of the player who began. A side without a legal cell passes, as the
// record leaves it unmarked; a move that is illegal after that makes the
// record one that no game could have written.
#pragma once

#include <optional>
#include <vector>

#include "game/cell.h"
#include "game/game_record.h"
#include "game/position.h"

namespace soribe {

struct ReplayedGame {
  std::vector<Cell> moves;
  // positions[k] is the position before moves[k]; the last one follows
  // them all. Each has its passes made: the side to move can move, or the
  // game is over.
  std::vector<Position> positions;
};

// Passes when the side to move has no legal cell and the game goes on.
void PassIfStuck(Position& position);

// Empty when a move is illegal.
std::optional<ReplayedGame> ReplayRecord(const GameRecord& record);

// The same game with the players' roles exchanged: the columns mirrored and
// the other player first, so that the computer of a record that says it
// played player 1 becomes our player 2.
GameRecord ExchangePlayers(const GameRecord& record);

}  // namespace soribe
