// The board view: owns the game, the settings and the painter, and turns
// clicks, start commands and timer ticks into play. Free of Qt; everything
// it draws or asks goes through the Platform.
#pragma once

#include <cstdint>

#include "game/state.h"
#include "platform/platform.h"
#include "play/platform_hooks.h"
#include "play/turn_driver.h"
#include "render/board_painter.h"
#include "settings/settings.h"

namespace soribe {

class CMyView : public PlatformHooks, private TurnHost {
 public:
  // The initial game state, then "Set.ini" (which may show a message box).
  explicit CMyView(Platform& platform);
  CMyView(const CMyView&) = delete;
  CMyView& operator=(const CMyView&) = delete;

  void OnPaint();
  void OnLButtonDown(int nFlags, CPoint point);
  void OnTimer(int nIDEvent);
  void OnOnePlayerStart();
  void OnTwoPlayerStart();
  void OnOnePlayerOptions();
  void OnTwoPlayerOptions();

  // Asks before abandoning a game in play, sets up the board and asks who
  // begins; lets the computer open when player 2 begins.
  void StartGame();
  // A new game without the question about the old one.
  void RestartGame() override;

  // Arms hint timer 1 when hints are on.
  void ArmHintTimer();
  // Erases markers on the board, then stops hint timer 1.
  void HideHints();

  // Rewrites "Set.ini" with the settings and the level; a failed write
  // keeps them in memory and the old file whole, and the first failure of
  // the run is reported in a message box.
  void SaveSettings();

  GameState& game() { return m_game; }
  Settings& settings() { return m_settings; }
  BoardPainter& painter() { return m_painter; }

  // Blink phase of the hint markers: 1 while they are off the board (the
  // next tick draws them), 0 while they are on it (the next tick erases
  // them).
  std::uint8_t m_bMarkersOff = 1;

  // GameHooks: drawing and progress go to the painter; cursor, clock and
  // generator are the platform's.
  void DrawMove(const GameState& game, int x, int y) override;
  bool ShowProgress() const override;
  void DrawProgressStrip(bool full) override;
  void DrawProgressStep(int done, int total) override;

 private:
  // TurnHost: the turn driver's announcements as message boxes.
  void DrawScores() override;
  void DrawTurn() override;
  bool AnnounceWin(int winner) override;
  void AnnounceDraw() override;
  void AnnouncePass(int player) override;

  void LoadSettings();
  void ReportSaveFailure();
  bool IsTwoPlayer() const { return m_game.m_bHuman[1] != 0; }

  GameState m_game;
  Settings m_settings;
  BoardPainter m_painter;
  std::uint8_t m_bSaveFailureShown = 0;
};

}  // namespace soribe
