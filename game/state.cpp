#include "game/state.h"

#include "game/hooks.h"

namespace soribe {

void GameState::NewGame() {
  m_nDiscs = 0;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y) m_nBoard[x][y] = 0;
  m_nBoard[3][3] = 1;
  m_nBoard[3][4] = 2;
  m_nBoard[4][3] = 2;
  m_nBoard[4][4] = 1;
  m_nDepth = m_nLevel;
  m_nCount[0] = 2;
  m_nCount[1] = 2;
  m_nDiscs = 4;
}

void GameState::AdvanceTurn() {
  // Stops at the first player with discs; comes back to the mover when
  // nobody else has any.
  for (int i = 0; i < m_nPlayers; ++i) {
    m_nTurn = NextPlayer(m_nTurn, m_nPlayers);
    if (m_nCount[m_nTurn - 1] != 0) return;
  }
}

GameHooks& GameState::Hooks() const {
  // The defaults hold no state, so one object serves every silent game.
  static GameHooks silent;
  return m_pHooks ? *m_pHooks : silent;
}

}  // namespace soribe
