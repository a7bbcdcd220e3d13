/*
 * Parses a position from text into a GameState and reports the first problem as a message.
 * ReadPosition gathers the trimmed, non-blank lines up to the end of input, ReadBoard takes the
 * first eight, and the rest are pairs of key and number. Turn, total and counts get defaults
 * first, so a pair overrides what the board implies. Values are stored as they are read, so after
 * an error the GameState may be partly filled.
 */
#include "tools/engine/position.h"

#include <charconv>
#include <sstream>
#include <vector>

namespace soribe::engine {
namespace {

// Also strips the carriage return that getline leaves on lines ending in CR LF.
std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// Accepts only text that is a number to its last character, so "12a" and "+5" fail.
bool ParseInt(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end;
}

std::string ReadBoard(const std::vector<std::string>& lines, GameState& g) {
  if (lines.size() < kBoardSize)
    return "position: expected 8 board lines, got " + std::to_string(lines.size());
  for (int y = 0; y < kBoardSize; ++y) {
    const std::string& row = lines[y];
    if (row.size() != kBoardSize)
      return "position: board line " + std::to_string(y + 1) + " must have 8 cells";
    for (int x = 0; x < kBoardSize; ++x) {
      const char c = row[x];
      if (c != '.' && c != '1' && c != '2')
        return "position: board line " + std::to_string(y + 1) + " has '" + c +
               "'; cells are '.', '1' or '2'";
      g.m_nBoard[x][y] = c == '.' ? 0 : c - '0';
    }
  }
  return "";
}

struct Field {
  const char* name;
  int min;
  int max;
  int* target;
};

}  // namespace

std::string ReadPosition(std::istream& in, GameState& g) {
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    line = Trim(line);
    if (!line.empty()) lines.push_back(line);
  }
  if (std::string error = ReadBoard(lines, g); !error.empty()) return error;

  int count[2] = {0, 0};
  // Cell values 1 and 2 index count at 0 and 1: three '1' cells and two '2' cells give counts 3
  // and 2 and a total of 5.
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (g.m_nBoard[x][y] != 0) ++count[g.m_nBoard[x][y] - 1];
  g.m_nTurn = 2;
  g.m_nDiscs = count[0] + count[1];
  g.m_nCount[0] = count[0];
  g.m_nCount[1] = count[1];

  // The targets point into g. A "discs" line changes the total only and leaves both counts alone.
  const Field fields[] = {{"turn", 1, 2, &g.m_nTurn},
                          {"discs", 4, 64, &g.m_nDiscs},
                          {"count1", 0, 64, &g.m_nCount[0]},
                          {"count2", 0, 64, &g.m_nCount[1]}};
  for (std::size_t i = kBoardSize; i < lines.size(); ++i) {
    std::istringstream words(lines[i]);
    std::string key, value, extra;
    words >> key >> value;
    const Field* field = nullptr;
    for (const Field& f : fields)
      if (key == f.name) field = &f;
    int n = 0;
    // A third word is an error. Testing field here keeps the range check below from using a null
    // pointer.
    if (!field || value.empty() || (words >> extra))
      return "position: unknown line '" + lines[i] + "' (expected turn, discs, count1, count2)";
    if (!ParseInt(value, n) || n < field->min || n > field->max)
      return "position: " + key + " must be a number from " + std::to_string(field->min) +
             " to " + std::to_string(field->max);
    *field->target = n;
  }
  return "";
}

}  // namespace soribe::engine
