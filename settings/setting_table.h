// The nine settings described once: their order in "Set.ini", where each
// stands in the file's second copy, the value a load starts from (the
// record's too, before any load), the range a file may hold, and the
// default that replaces a missing or damaged file.
#pragma once

#include <array>
#include <cstdint>

namespace soribe {

// The order of the file's first copy.
enum SettingIndex : int {
  kLevel,
  kShowProgress,
  kAnimation,
  kHints,
  kDiscType1,
  kDiscType2,
  kBoardStyle,
  kPlayerHint1,
  kPlayerHint2,
  kSettingCount,
};

struct SettingRow {
  int secondCopyAt;  // the value's byte in the second copy, 0–8
  std::uint8_t start;
  int min;
  int max;
  int byDefault;
};

inline constexpr std::array<SettingRow, kSettingCount> kSettingTable = {{
    // second copy, start, min, max, default
    {0, 4, 1, 5, 4},  // level
    {1, 0, 0, 1, 1},  // show progress
    {3, 0, 0, 1, 1},  // animation
    {2, 0, 0, 1, 1},  // hints
    {7, 0, 0, 3, 3},  // player-1 disc type
    {8, 1, 0, 3, 2},  // player-2 disc type
    {4, 0, 0, 9, 2},  // board style
    {5, 0, 0, 1, 1},  // player-1 hints
    {6, 0, 0, 1, 1},  // player-2 hints
}};

constexpr std::uint8_t StartOf(SettingIndex i) { return kSettingTable[i].start; }

using SettingValues = std::array<int, kSettingCount>;

inline constexpr SettingValues kDefaultSettings = [] {
  SettingValues values{};
  for (int i = 0; i < kSettingCount; ++i) values[i] = kSettingTable[i].byDefault;
  return values;
}();

}  // namespace soribe
