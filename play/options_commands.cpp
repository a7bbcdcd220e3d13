// The two options commands of the board view: run the dialog, apply and
// save the choices, and in one-player options bring the progress strip,
// the hint timer and, after a change of difficulty, the game in line.
#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "play/hints.h"
#include "play/my_view.h"
#include "res/messages.h"

namespace soribe {

void CMyView::OnOnePlayerOptions() {
  OnePlayerOptionsDialog dlg;
  // Also when the dialog is cancelled: an endgame deepening of the search
  // starts again from the level.
  m_game.m_nDepth = m_game.m_nLevel;
  dlg.FromSettings(m_settings);

  // Each No to the restart question opens the same dialog again, with the
  // current level and the other choices as just applied.
  for (;;) {
    dlg.SetLevelIndex(m_game.m_nDepth - 1);
    if (m_platform.DoModal(dlg) != StandardButton::kOk) return;

    dlg.ToSettings(m_settings);
    m_painter.PrepareSprites();
    const int newLevel = dlg.LevelIndex() + 1;

    if (m_game.m_nPhase == kPhasePlaying) m_painter.ShowProgressSetting();

    if (m_settings.m_bHints) {
      m_platform.SetTimer(kHintTimer, kHintPeriodMs);
    } else {
      if (m_bMarkersOff == 0) OnTimer(kHintTimer);  // erases the markers on the board
      m_platform.KillTimer(kHintTimer);
    }

    const bool gameUnderWay = m_game.m_nDiscs != 4 && m_game.m_nPhase != kPhaseNone;
    if (gameUnderWay && newLevel != m_game.m_nDepth) {
      if (m_platform.MessageBox(kMsgLevelChanged, MessageButtons::kYesNo) != StandardButton::kYes) {
        SaveSettings();
        continue;
      }
      m_game.m_nLevel = newLevel;
      m_game.m_nDepth = newLevel;
      RestartGame();
      SaveSettings();
      return;
    }
    m_game.m_nLevel = newLevel;
    m_game.m_nDepth = newLevel;
    SaveSettings();
    return;
  }
}

void CMyView::OnTwoPlayerOptions() {
  TwoPlayerOptionsDialog dlg;
  dlg.FromSettings(m_settings);
  if (m_platform.DoModal(dlg) != StandardButton::kOk) return;
  dlg.ToSettings(m_settings);
  // The sprites first: a message about the save lets the board repaint.
  m_painter.PrepareSprites();
  SaveSettings();
}

}  // namespace soribe
