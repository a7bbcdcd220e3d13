#include "play/turn_driver.h"

#include "game/move.h"
#include "game/turn.h"

namespace soribe {
namespace {

constexpr int kPlayer1 = 1;
constexpr int kPlayer2 = 2;
constexpr int kFullBoard = kBoardSize * kBoardSize;

int Count(const GameState& g, int player) { return g.m_nCount[player - 1]; }
int Other(int player) { return player == kPlayer1 ? kPlayer2 : kPlayer1; }
int Leader(const GameState& g) {
  return Count(g, kPlayer1) > Count(g, kPlayer2) ? kPlayer1 : kPlayer2;
}

void AnnounceWin(TurnHost& host, int winner) {
  if (host.AnnounceWin(winner)) host.RestartGame();
}

// The end-of-game checks, in order: a player without discs, a full board,
// both players blocked. True when the game is decided; otherwise `mustPass`
// tells whether the player to move has no legal cell.
bool GameDecided(GameState& g, TurnHost& host, bool& mustPass) {
  for (int player : {kPlayer1, kPlayer2}) {
    if (Count(g, player) != 0) continue;
    AnnounceWin(host, Other(player));
    return true;
  }
  const bool evenCounts = Count(g, kPlayer1) == Count(g, kPlayer2);
  if (Count(g, kPlayer1) + Count(g, kPlayer2) == kFullBoard) {
    if (!evenCounts) {
      AnnounceWin(host, Leader(g));
      return true;
    }
    host.AnnounceDraw();
  }
  const bool stuck1 = CannotMoveFor(g, kPlayer1);
  const bool stuck2 = CannotMoveFor(g, kPlayer2);
  if (stuck1 && stuck2) {
    if (evenCounts) {
      host.AnnounceDraw();
      host.RestartGame();
    } else {
      AnnounceWin(host, Leader(g));
    }
    return true;
  }
  mustPass = g.m_nTurn == kPlayer1 ? stuck1 : stuck2;
  return false;
}

void PlayComputer(GameState& g, TurnHost& host) {
  PlayComputerTurn(g);
  host.DrawScores();
}

// The checks after a move or a click: passes and computer moves until a
// human is to move or the game is decided. Player 1 is always a human, so
// after a computer move the loop ends unless player 1 has to pass.
ClickResult RunChecks(GameState& g, TurnHost& host) {
  for (;;) {
    bool mustPass = false;
    if (GameDecided(g, host, mustPass)) return ClickResult::kDecided;
    if (mustPass) {
      host.AnnouncePass(g.m_nTurn);
      g.AdvanceTurn();
      host.DrawTurn();
      continue;
    }
    if (g.IsHuman(g.m_nTurn)) return ClickResult::kHumanToMove;
    PlayComputer(g, host);
  }
}

}  // namespace

ClickResult PlayClick(GameState& g, TurnHost& host, std::optional<Cell> cell) {
  if (g.m_nPhase != kPhasePlaying) return ClickResult::kNoGame;
  if (cell && g.IsHuman(g.m_nTurn)) PlayMove(g, cell->x, cell->y);
  host.DrawScores();
  return RunChecks(g, host);
}

}  // namespace soribe
