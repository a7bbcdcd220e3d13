// The start commands, StartGame and the restart sequence of the board view.
#include "play/my_view.h"
#include "res/messages.h"

namespace soribe {

void CMyView::OnOnePlayerStart() {
  m_game.m_bHuman[0] = 1;
  m_game.m_bHuman[1] = 0;
  StartGame();
}

void CMyView::OnTwoPlayerStart() {
  m_game.m_bHuman[0] = 1;
  m_game.m_bHuman[1] = 1;
  StartGame();
}

// No markers blink while the questions are open: in the colour of the
// player to move they would read as the answer to "who begins".
void CMyView::StartGame() {
  HideHints();
  if (m_game.m_nPhase == kPhasePlaying &&
      m_platform.MessageBox(kMsgStartOver, MessageButtons::kYesNo) == StandardButton::kNo) {
    ArmHintTimer();  // the game goes on as it was
    return;
  }
  m_game.NewGame();
  m_game.m_nPhase = kPhasePlaying;
  m_painter.DrawBoard();
  if (m_platform.MessageBox(FirstMoveQuestion(IsTwoPlayer()), MessageButtons::kYesNo) ==
      StandardButton::kNo) {
    m_game.m_nTurn = 2;
    m_painter.DrawBoard();
    // A click outside the board: the computer opens in one-player mode.
    OnLButtonDown(0, CPoint{0, 0});
    return;
  }
  m_game.m_nTurn = 1;
  m_painter.DrawTurnIndicator();  // the board was drawn for the player before
  ArmHintTimer();
}

void CMyView::RestartGame() {
  m_game.NewGame();
  m_game.m_nPhase = kPhaseSetup;
  StartGame();
  m_game.m_nPhase = kPhasePlaying;
  m_painter.DrawBoard();
  ArmHintTimer();
}

}  // namespace soribe
