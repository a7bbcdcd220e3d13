// The game members of the board view: board, counts, turn, search scratch
// and the flip record of the last drawn move.
#pragma once

#include <cstdint>

namespace soribe {

class GameHooks;

inline constexpr int kBoardSize = 8;
inline constexpr int kMaxPlayers = 5;  // m_nCount has room for five players
inline constexpr int kSaveSlots = 9;   // plies 0..8 of the search
inline constexpr int kMaxFlips = 18;   // most discs one move can flip

// Game phases (m_nPhase).
inline constexpr int kPhaseNone = -1;    // no game started since launch
inline constexpr int kPhaseSetup = 0;    // inside the restart sequence
inline constexpr int kPhasePlaying = 1;  // a game is in play

// A board cell: column x and row y, each 0 to 7. A pixel is a CPoint.
struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct GameState {
  std::uint8_t m_bHuman[2] = {1, 0};
  int m_nProgress = 0;
  int m_nProgressTotal = 0;
  int m_nDiscs = 0;
  int m_nDepth = 4;
  int m_nLevel = 4;
  int m_nPly = 0;
  int m_nSearcher = 0;
  int m_nSaveCount[kSaveSlots][4] = {};
  int m_nSaveBoard[kSaveSlots][kBoardSize][kBoardSize] = {};
  int m_nPhase = kPhaseNone;
  int m_nFlips = 0;
  int m_nFlipDist[kMaxFlips] = {};
  int m_nFlipFrom[kMaxFlips] = {};
  Cell m_ptFlip[kMaxFlips] = {};
  int m_nPlayers = 2;
  int m_nCount[kMaxPlayers] = {};
  int m_nTurn = 1;
  int m_nBoard[kBoardSize][kBoardSize] = {};  // [x][y]

  // Drawing, progress, clock and generator of the surroundings; null plays
  // silently with no progress, a real clock and no generator.
  GameHooks* m_pHooks = nullptr;

  // Puts the start position on the board; leaves turn and phase alone.
  void NewGame();
  // Passes the turn on, skipping players without discs.
  void AdvanceTurn();

  GameHooks& Hooks() const;
  bool IsHuman(int player) const { return m_bHuman[player - 1] != 0; }
};

// The player after p in rotation, without skipping anybody.
inline int NextPlayer(int p, int players) { return p % players + 1; }
// The player before p in rotation.
inline int PreviousPlayer(int p, int players) { return p == 1 ? players : p - 1; }

}  // namespace soribe
