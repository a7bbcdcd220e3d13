// The two options commands of the board view: run the dialog, apply and
// save the choices, and in one-player options bring the progress strip,
// the hint timer and, after a change of difficulty, the game in line.
#include "play/hints.h"
#include "play/my_view.h"
#include "render/layout.h"
#include "settings/hutari_settei.h"
#include "settings/settei.h"

namespace soribe {
namespace {

std::uint8_t AsFlag(int value) { return value != 0 ? 1 : 0; }

// Rewrites "Set.ini" with the view's settings and level.
void SaveViewSettings(CMyView& view) {
  const Settings& s = view.settings();
  view.SaveSettings(view.game().m_nLevel, s.m_bShowProgress, s.m_bAnimation, s.m_bHints,
                    s.m_nStyle[1], s.m_nStyle[2], s.m_nStyle[0], s.m_bPlayerHint[0],
                    s.m_bPlayerHint[1]);
}

}  // namespace

void CMyView::OnOnePlayerOptions() {
  CSettei dlg;
  // Also when the dialog is cancelled: an endgame deepening of the search
  // starts again from the level.
  m_game.m_nDepth = m_game.m_nLevel;
  dlg.m_bShowProgress = AsFlag(m_settings.m_bShowProgress);
  dlg.m_bAnimation = AsFlag(m_settings.m_bAnimation);
  dlg.m_bHints = AsFlag(m_settings.m_bHints);
  for (int i = 0; i < 3; ++i) dlg.m_nStyle[i] = m_settings.m_nStyle[i];

  // Each No to the restart question opens the same dialog again, with the
  // current level and the other choices as just applied.
  for (;;) {
    dlg.m_nLevelIndex = m_game.m_nDepth - 1;
    if (m_platform.DoModal(dlg) != IDOK) return;

    m_settings.m_bShowProgress = AsFlag(dlg.m_bShowProgress);
    m_settings.m_bAnimation = AsFlag(dlg.m_bAnimation);
    m_settings.m_bHints = AsFlag(dlg.m_bHints);
    m_settings.m_nStyle[1] = dlg.m_nStyle[1];
    m_settings.m_nStyle[2] = dlg.m_nStyle[2];
    m_settings.m_nStyle[0] = dlg.m_nStyle[0];
    m_painter.PrepareSprites();
    const int newLevel = dlg.m_nLevelIndex + 1;

    if (m_game.m_nPhase == kPhasePlaying) {
      const Rgb strip = m_settings.m_bShowProgress ? layout::kStripColor : layout::kBlack;
      const layout::Rect& r = layout::kProgressBar;
      m_painter.DrawRect(r.l, r.t, r.r, r.b, RedOf(strip), GreenOf(strip), BlueOf(strip),
                         RedOf(strip), GreenOf(strip), BlueOf(strip));
    }

    if (m_settings.m_bHints) {
      m_platform.SetTimer(kHintTimer, kHintPeriodMs);
    } else {
      if (m_bBlink == 0) OnTimer(kHintTimer);  // erases the markers on the board
      m_platform.KillTimer(kHintTimer);
    }

    const bool gameUnderWay = m_game.m_nDiscs != 4 && m_game.m_nPhase != kPhaseNone;
    if (gameUnderWay && newLevel != m_game.m_nDepth) {
      if (m_platform.MessageBox(kMsgLevelChanged, MB_YESNO) != IDYES) {
        SaveViewSettings(*this);
        continue;
      }
      m_game.m_nLevel = newLevel;
      m_game.m_nDepth = newLevel;
      RestartGame();
      SaveViewSettings(*this);
      return;
    }
    m_game.m_nLevel = newLevel;
    m_game.m_nDepth = newLevel;
    SaveViewSettings(*this);
    return;
  }
}

void CMyView::OnTwoPlayerOptions() {
  CHutariSettei dlg;
  dlg.m_bAnimation = AsFlag(m_settings.m_bAnimation);
  dlg.m_nStyle[1] = m_settings.m_nStyle[1];
  dlg.m_nStyle[2] = m_settings.m_nStyle[2];
  dlg.m_nStyle[0] = m_settings.m_nStyle[0];
  dlg.m_bPlayerHint[0] = AsFlag(m_settings.m_bPlayerHint[0]);
  dlg.m_bPlayerHint[1] = AsFlag(m_settings.m_bPlayerHint[1]);
  if (m_platform.DoModal(dlg) != IDOK) return;

  m_settings.m_bAnimation = AsFlag(dlg.m_bAnimation);
  m_settings.m_nStyle[1] = dlg.m_nStyle[1];
  m_settings.m_nStyle[2] = dlg.m_nStyle[2];
  m_settings.m_nStyle[0] = dlg.m_nStyle[0];
  m_settings.m_bPlayerHint[0] = AsFlag(dlg.m_bPlayerHint[0]);
  m_settings.m_bPlayerHint[1] = AsFlag(dlg.m_bPlayerHint[1]);
  SaveViewSettings(*this);
  m_painter.PrepareSprites();
}

}  // namespace soribe
