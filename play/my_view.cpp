/*
 * Connects window events to the game. A click goes through PlayClick, which calls back into this
 * view for score drawing, announcements and restarts. Settings are read at construction and
 * written back together with the level. Hint markers blink by timer and come off the board before
 * a click is played.
 */
#include "play/my_view.h"

#include "play/hints.h"
#include "render/layout.h"
#include "res/messages.h"
#include "settings/settings_file.h"

namespace soribe {

CMyView::CMyView(Platform& platform)
    : PlatformHooks(platform), m_painter(platform, m_game, m_settings) {
  // The game holds this view's address, which a copy of the view would get wrong.
  m_game.m_pHooks = this;
  LoadSettings();
}

void CMyView::LoadSettings() {
  bool saveFailed = false;
  const SettingValues values = LoadSettingsFile(m_platform, &saveFailed);
  if (saveFailed) ReportSaveFailure();
  m_game.m_nLevel = values[kLevel];
  m_game.m_nDepth = values[kLevel];
  FromSettingValues(values, m_settings);
}

void CMyView::SaveSettings() {
  if (!SaveSettingsFile(m_platform, ToSettingValues(m_game.m_nLevel, m_settings)))
    ReportSaveFailure();
}

// Said once a run: a folder or file that cannot be written stays so, and a
// message at every options change would only repeat it.
void CMyView::ReportSaveFailure() {
  if (m_bSaveFailureShown) return;
  m_bSaveFailureShown = 1;
  m_platform.MessageBox(kMsgSaveFailed, MessageButtons::kOk);
}

void CMyView::OnPaint() { m_painter.OnPaint(); }

void CMyView::OnLButtonDown(int, CPoint point) {
  // Must come before the move: erasing works on the legal cells of the current position, and a
  // move changes them, which would leave old markers behind.
  HideHints();
  PlayClick(m_game, *this, layout::CellAt(point));
  ArmHintTimer();
}

void CMyView::OnTimer(int nIDEvent) {
  if (nIDEvent != kHintTimer) return;
  HintTick(m_painter, m_game, m_settings, m_bMarkersOff);
}

void CMyView::ArmHintTimer() {
  if (m_settings.m_bHints) m_platform.SetTimer(kHintTimer, kHintPeriodMs);
}

void CMyView::HideHints() {
  // While markers are on the board, one extra tick erases them. With hints already switched off
  // nothing is erased here, so the options command does that itself.
  if (m_settings.m_bHints && m_bMarkersOff == 0) OnTimer(kHintTimer);
  m_platform.KillTimer(kHintTimer);
}

void CMyView::DrawScores() { m_painter.DrawScores(); }

void CMyView::DrawTurn() {
  m_painter.DrawTurnIndicator();
  m_painter.DrawScores();
}

bool CMyView::AnnounceWin(int winner) {
  // Any answer but Yes means no restart.
  return m_platform.MessageBox(WinAnnouncement(IsTwoPlayer(), winner), MessageButtons::kYesNo) ==
         StandardButton::kYes;
}

void CMyView::AnnounceDraw() { m_platform.MessageBox(kMsgDraw, MessageButtons::kOk); }

void CMyView::AnnouncePass(int player) {
  m_platform.MessageBox(PassMessage(IsTwoPlayer(), player), MessageButtons::kOk);
}

void CMyView::DrawMove(const GameState& game, int x, int y) { m_painter.DrawMove(game, x, y); }
bool CMyView::ShowProgress() const { return m_settings.m_bShowProgress == 1; }
void CMyView::DrawProgressStrip(bool full) { m_painter.DrawProgressStrip(full); }
void CMyView::DrawProgressStep(int done, int total) { m_painter.DrawProgressStep(done, total); }

}  // namespace soribe
