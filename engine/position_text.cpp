/*
 * Reads a position from text and writes it back. ReadPosition cuts the input into lines and hands
 * them to a PositionBuilder, whose row count decides whether a line is a board row or a setting.
 * Errors travel back as strings, empty for success, and the Position is filled as reading goes, so
 * after an error it may be partly changed.
 */
#include "engine/position_text.h"

#include <charconv>
#include <sstream>

namespace soribe::engine {
namespace {

std::string_view Trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r");
  // A blank line has no first character to keep; substr from npos would throw.
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The whole text must be the number: "12x" fails, although value has then been set to 12.
bool ParseInt(std::string_view text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

struct Field {
  const char* name;
  int min;
  int max;
  void (*set)(Position&, int);
};

constexpr Field kFields[] = {
    {"turn", 1, 2, [](Position& p, int n) { p.SetSideToMove(n); }},
    {"discs", 4, 64, [](Position& p, int n) { p.SetDiscs(n); }},
    {"count1", 0, 64, [](Position& p, int n) { p.SetCount(kPlayer1, n); }},
    {"count2", 0, 64, [](Position& p, int n) { p.SetCount(kPlayer2, n); }},
};

// Takes the position one line at a time, so that the first line that
// cannot belong to a position ends the reading.
class PositionBuilder {
 public:
  explicit PositionBuilder(Position& p) : p_(p) {}

  std::string Line(std::string_view raw) {
    const std::string_view line = Trim(raw);
    if (line.empty()) return "";
    if (rows_ < kBoardSize) return Row(line);
    return Setting(line);
  }

  std::string Finish() const {
    if (rows_ < kBoardSize) return "position: expected 8 board lines, got " + std::to_string(rows_);
    return "";
  }

 private:
  std::string Row(std::string_view row) {
    const int y = rows_;
    const std::string where = "position: board line " + std::to_string(y + 1);
    if (row.size() != kBoardSize) return where + " must have 8 cells";
    for (int x = 0; x < kBoardSize; ++x) {
      const char c = row[x];
      if (c != '.' && c != '1' && c != '2')
        return where + " has '" + c + "'; cells are '.', '1' or '2'";
      p_.Set({x, y}, c == '.' ? kEmpty : c - '0');
    }
    // Counting happens once, right after the eighth row, so that later setting lines override the
    // counted values and the default turn; counting in Finish would wipe them out.
    if (++rows_ == kBoardSize) CountBoard();
    return "";
  }

  void CountBoard() {
    p_.Recount();
    p_.SetSideToMove(kPlayer2);
  }

  std::string Setting(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string key, value, extra;
    words >> key >> value;
    const Field* field = nullptr;
    for (const Field& f : kFields)
      if (key == f.name) field = &f;
    // Reading a third word must fail: "turn 1 2" is refused. A repeated key passes, and its last
    // value stands.
    if (!field || value.empty() || (words >> extra))
      return "position: unknown line '" + std::string(line) +
             "' (expected turn, discs, count1, count2)";
    int n = 0;
    if (!ParseInt(value, n) || n < field->min || n > field->max)
      return "position: " + key + " must be a number from " + std::to_string(field->min) + " to " +
             std::to_string(field->max);
    field->set(p_, n);
    return "";
  }

  Position& p_;
  int rows_ = 0;
};

}  // namespace

std::string ReadPosition(std::istream& in, Position& p) {
  PositionBuilder builder(p);
  std::string line;
  std::size_t total = 0;
  // Read by character, not by whole line, so that the byte limit also stops a line that never
  // ends. c is an int to keep the end mark distinct from a byte of 255.
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    if (++total > kMaxPositionBytes)
      return "position: more than " + std::to_string(kMaxPositionBytes) +
             " bytes; a position is 8 board lines and at most 4 more";
    if (c != '\n') {
      line.push_back(static_cast<char>(c));
      continue;
    }
    if (std::string error = builder.Line(line); !error.empty()) return error;
    line.clear();
  }
  // The last line may lack a newline; after a final newline this passes an empty line, which Line
  // ignores.
  if (std::string error = builder.Line(line); !error.empty()) return error;
  return builder.Finish();
}

std::string ParsePosition(std::string_view text, Position& p) {
  std::istringstream in{std::string(text)};
  return ReadPosition(in, p);
}

// Rows are the outer loop here, since the text runs top row first. Counts or a disc total set
// apart from the board are not written.
std::string WritePosition(const Position& position) {
  std::string text;
  for (int y = 0; y < kBoardSize; ++y) {
    for (int x = 0; x < kBoardSize; ++x)
      text += position.At(x, y) == kEmpty ? '.' : static_cast<char>('0' + position.At(x, y));
    text += '\n';
  }
  return text + "turn " + std::to_string(position.SideToMove()) + "\n";
}

}  // namespace soribe::engine
