// replay: a saved game's moves played again by the rules; prints the
// position they lead to in the position text, which think and render read.
#include <cstdio>
#include <iostream>
#include <iterator>

#include "engine/commands.h"
#include "engine/position_text.h"
#include "game/game_record.h"
#include "game/record_replay.h"
#include "res/messages.h"

namespace soribe::engine {

// One byte more than a record may have, so that a longer input reads as
// too large.
int RunReplay(const std::vector<std::string>& args) {
  const Options options(args, {}, {});
  std::string text;
  std::istreambuf_iterator<char> in(std::cin);
  for (; in != std::istreambuf_iterator<char>() && text.size() <= kMaxRecordBytes; ++in)
    text += *in;
  const RecordReading reading = ParseGameRecord(text);
  if (reading.error) throw UsageError{reading.error};
  const std::optional<ReplayedGame> game = ReplayRecord(reading.record);
  if (!game) throw UsageError{kMsgRecordIllegalMove};
  std::fputs(WritePosition(game->positions.back()).c_str(), stdout);
  return 0;
}

}  // namespace soribe::engine
