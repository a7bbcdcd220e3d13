#include "game/game_record.h"

#include <array>
#include <utility>

namespace soribe {
namespace {

// A setting line reads "# soribe <key> <value>"; other '#' lines are
// comments, ours or another program's.
constexpr std::string_view kSettingMark = "soribe";
constexpr std::string_view kNone = "none";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct RecordSettings {
  std::optional<int> computer;
  std::optional<int> level;
  std::optional<int> first;
};

struct SettingKey {
  std::string_view name;
  std::optional<int> RecordSettings::*value;
  int lowest;
  int highest;
};

// A lowest value of 0 is written "none".
constexpr SettingKey kComputerKey = {"computer", &RecordSettings::computer, 0, 2};
constexpr SettingKey kLevelKey = {"level", &RecordSettings::level, kLowestLevel, kHighestLevel};
constexpr SettingKey kFirstKey = {"first", &RecordSettings::first, 1, 2};
constexpr std::array<const SettingKey*, 3> kSettingKeys = {&kComputerKey, &kLevelKey, &kFirstKey};

RecordReading Failure(const char* error) { return {GameRecord{}, error}; }

// The notation's first mover starts where our player 2 does; player 1
// starts on the mirror image, so its games are written mirrored. The
// mirror is its own inverse and serves both ways.
int NotationColumn(int x, int first) { return first == 1 ? 7 - x : x; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the UTF-8 character at `at`, or 0 when the bytes there are
// no character or a control character other than tab and line ends.
std::size_t TextCharLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    const bool control = lead < 0x20 || lead == 0x7F;
    return !control || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
  }
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || text.size() - at < length) return 0;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    code = code << 6 | (next & 0x3F);
  }
  // Overlong forms, surrogates, code points past Unicode and the C1
  // controls are no text.
  constexpr char32_t kLeast[] = {0, 0, 0xA0, 0x800, 0x10000};
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  return code >= kLeast[length] && code <= 0x10FFFF && !surrogate ? length : 0;
}

bool IsText(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = TextCharLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < line.size() && !IsBlank(line[end])) ++end;
    words.push_back(line.substr(at, end - at));
    at = end;
  }
  return words;
}

std::optional<int> SettingValue(std::string_view word, const SettingKey& key) {
  if (word == kNone && key.lowest == 0) return 0;
  if (word.size() != 1 || word[0] < '1' || word[0] > '9') return std::nullopt;
  const int value = word[0] - '0';
  if (value < key.lowest || value > key.highest) return std::nullopt;
  return value;
}

// The text after '#': a comment, or a setting given once with a value in
// range.
const char* ReadComment(std::string_view comment, RecordSettings& settings) {
  const std::vector<std::string_view> words = Words(comment);
  if (words.empty() || words[0] != kSettingMark) return nullptr;
  if (words.size() != 3) return kRecordBadSetting;
  for (const SettingKey* key : kSettingKeys) {
    if (words[1] != key->name) continue;
    std::optional<int>& value = settings.*key->value;
    if (value) return kRecordBadSetting;
    value = SettingValue(words[2], *key);
    return value ? nullptr : kRecordBadSetting;
  }
  return kRecordBadSetting;
}

// A run of cells such as "f5d6" or "F5 D6", as written: the columns are
// not yet turned to our board's.
const char* ReadMoves(std::string_view line, std::vector<Cell>& moves) {
  std::size_t at = 0;
  while (at < line.size()) {
    if (IsBlank(line[at])) {
      ++at;
      continue;
    }
    const char column = Lower(line[at]);
    std::size_t end = at + 1;
    while (end < line.size() && IsDigit(line[end])) ++end;
    if (column < 'a' || column > 'z' || end == at + 1) return kRecordUnreadable;
    const std::string_view row = line.substr(at + 1, end - at - 1);
    if (column > 'h' || row.size() != 1 || row[0] < '1' || row[0] > '8') return kRecordOffBoard;
    if (moves.size() == kMaxRecordMoves) return kRecordTooLong;
    moves.push_back({column - 'a', row[0] - '1'});
    at = end;
  }
  return nullptr;
}

const char* ReadLine(std::string_view line, std::vector<Cell>& moves, RecordSettings& settings) {
  std::size_t at = 0;
  while (at < line.size() && IsBlank(line[at])) ++at;
  if (at < line.size() && line[at] == '#') return ReadComment(line.substr(at + 1), settings);
  return ReadMoves(line.substr(at), moves);
}

GameRecord Assemble(std::vector<Cell> moves, const RecordSettings& settings) {
  GameRecord record;
  if (settings.computer) record.computer = *settings.computer;
  record.level = settings.level;
  if (settings.first) record.first = *settings.first;
  for (Cell& move : moves) move.x = NotationColumn(move.x, record.first);
  record.moves = std::move(moves);
  return record;
}

std::string SettingLine(const SettingKey& key, int value) {
  const std::string valueText = value == 0 ? std::string(kNone) : std::to_string(value);
  return "# " + std::string(kSettingMark) + " " + std::string(key.name) + " " + valueText + "\n";
}

}  // namespace

RecordReading ParseGameRecord(std::string_view text) {
  if (text.size() > kMaxRecordBytes) return Failure(kRecordTooLarge);
  if (!IsText(text)) return Failure(kRecordNotText);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<Cell> moves;
  RecordSettings settings;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    if (const char* error = ReadLine(text.substr(0, end), moves, settings)) return Failure(error);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  const bool saysSomething =
      !moves.empty() || settings.computer || settings.level || settings.first;
  if (!saysSomething) return Failure(kRecordEmpty);
  return {Assemble(std::move(moves), settings), nullptr};
}

std::string WriteGameRecord(const GameRecord& record) {
  std::string text;
  for (const Cell& move : record.moves) {
    text += static_cast<char>('a' + NotationColumn(move.x, record.first));
    text += static_cast<char>('1' + move.y);
  }
  if (!text.empty()) text += '\n';
  text += SettingLine(kComputerKey, record.computer);
  if (record.level) text += SettingLine(kLevelKey, *record.level);
  text += SettingLine(kFirstKey, record.first);
  return text;
}

}  // namespace soribe
