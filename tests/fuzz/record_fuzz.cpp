// The saved-game record on any bytes: either one of the record's messages
// and no record, or a record in range whose written text reads back as the
// same record.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "game/game_record.h"

namespace soribe {
namespace {

// Searched by address, not by text, so the parser has to hand out these very constants, and a new
// message must be added here.
constexpr const char* kMessages[] = {kRecordTooLarge,   kRecordNotText,  kRecordEmpty,
                                     kRecordUnreadable, kRecordOffBoard, kRecordTooLong,
                                     kRecordBadSetting};

void Check(bool condition) {
  // Unlike assert, abort also works in builds with NDEBUG, and the fuzzer records it as a crash.
  if (!condition) std::abort();
}

bool OnBoard(const Cell& move) { return move.x >= 0 && move.x < 8 && move.y >= 0 && move.y < 8; }

bool InRange(const GameRecord& record) {
  // A record may lack a level; only one that is present has to lie in range.
  const bool level =
      !record.level || (*record.level >= kLowestLevel && *record.level <= kHighestLevel);
  return record.moves.size() <= kMaxRecordMoves &&
         std::all_of(record.moves.begin(), record.moves.end(), OnBoard) && record.computer >= 0 &&
         record.computer <= 2 && level && record.first >= 1 && record.first <= 2;
}

}  // namespace
}  // namespace soribe

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace soribe;
  // The size goes along, so zero bytes within the data stay part of the text.
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const RecordReading reading = ParseGameRecord(text);
  if (reading.error) {
    Check(std::find(std::begin(kMessages), std::end(kMessages), reading.error) !=
          std::end(kMessages));
    // A refusal must not leave half-read fields behind.
    Check(reading.record == GameRecord{});
    return 0;
  }
  Check(InRange(reading.record));
  // The input need not come back byte for byte; only the record must survive being written and
  // read again.
  const std::string written = WriteGameRecord(reading.record);
  Check(written.size() <= kMaxRecordBytes);
  const RecordReading again = ParseGameRecord(written);
  Check(again.error == nullptr && again.record == reading.record);
  return 0;
}
