// The game in play as a saved record, and a record's text as a game to go
// on with. Our computer is always player 2: a record whose computer played
// player 1 comes back with the players' roles exchanged.
#pragma once

#include <string>
#include <string_view>

#include "game/game_record.h"
#include "game/record_replay.h"
#include "play/turn_flow.h"

namespace soribe {

// The moves on the board, the mode, the level of a one-player game and the
// player who began.
GameRecord RecordOf(const TurnFlow& flow);

struct SavedGame {
  GameRecord record;
  ReplayedGame game;
};

// Fills `saved` from the record in `text`; otherwise returns why the text
// is no record (game/game_record.h) or kMsgRecordIllegalMove.
const char* ReadSavedGame(std::string_view text, SavedGame& saved);

}  // namespace soribe
