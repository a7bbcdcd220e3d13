// The settings record: eight values besides the level (m_nLevel of the
// game state), kept in "Set.ini".
#pragma once

#include <cstdint>

namespace soribe {

struct Settings {
  std::uint8_t m_bShowProgress = 0;
  std::uint8_t m_bAnimation = 0;
  std::uint8_t m_bHints = 0;
  // [0] board-square style 0–9, [1] and [2] the players' disc types 0–3.
  int m_nStyle[3] = {0, 0, 1};
  std::uint8_t m_bPlayerHint[2] = {0, 0};
};

// A check box's value as a flag of the record: any nonzero value is 1.
constexpr std::uint8_t AsFlag(int value) { return value != 0 ? 1 : 0; }

}  // namespace soribe
