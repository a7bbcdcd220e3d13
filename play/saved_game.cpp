/*
 * Converts between a flow's game and a record. Reading parses, exchanges players if needed and
 * replays, and fills `saved` only after all of that succeeded.
 */
#include "play/saved_game.h"

#include "res/messages.h"

namespace soribe {

GameRecord RecordOf(const TurnFlow& flow) {
  GameRecord record;
  for (const Cell& cell : flow.MovesShown()) record.moves.push_back({cell.x, cell.y});
  record.computer = flow.TwoPlayer() ? 0 : kPlayer2;
  if (!flow.TwoPlayer()) record.level = flow.level();
  record.first = flow.FirstPlayer();
  return record;
}

const char* ReadSavedGame(std::string_view text, SavedGame& saved) {
  RecordReading reading = ParseGameRecord(text);
  if (reading.error) return reading.error;
  // Done before the replay, so that the record and the replayed game agree on the players.
  if (reading.record.computer == kPlayer1) reading.record = ExchangePlayers(reading.record);
  std::optional<ReplayedGame> game = ReplayRecord(reading.record);
  if (!game) return kMsgRecordIllegalMove;
  saved = {std::move(reading.record), std::move(*game)};
  return nullptr;
}

}  // namespace soribe
