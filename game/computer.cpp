#include "game/computer.h"

#include <cstring>

#include "game/hooks.h"
#include "game/move.h"
#include "game/move_code.h"
#include "game/search.h"

namespace soribe {
namespace {

constexpr int kDeepenFrom = 47;    // the depth grows above this many discs
constexpr int kDepthCapBase = 67;  // ... up to 67 − m_nDiscs

struct Counts {
  int value[kMaxPlayers];
};

Counts SaveCounts(const GameState& g) {
  Counts c{};
  for (int q = 0; q < g.m_nPlayers; ++q) c.value[q] = g.m_nCount[q];
  return c;
}

void RestoreCounts(GameState& g, const Counts& c) {
  for (int q = 0; q < g.m_nPlayers; ++q) g.m_nCount[q] = c.value[q];
}

}  // namespace

void ScheduleDepth(GameState& g) {
  if (g.m_nDiscs <= kDeepenFrom) return;
  ++g.m_nDepth;
  if (g.m_nDepth > kDepthCapBase - g.m_nDiscs) g.m_nDepth = kDepthCapBase - g.m_nDiscs;
}

void SetUpSearch(GameState& g) {
  g.m_nSearcher = g.m_nTurn;
  g.m_nPly = 0;
  ScheduleDepth(g);
}

void CountProgress(GameState& g) {
  const Counts counts = SaveCounts(g);
  g.m_nProgressTotal = 0;
  g.m_nProgress = 0;
  std::memcpy(g.m_nSaveBoard[0], g.m_nBoard, sizeof g.m_nBoard);
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      if (TryMove(g, x, y, MoveMode::kSilentPlay) == 0) continue;
      ++g.m_nProgressTotal;
      g.m_nTurn = NextPlayer(g.m_nTurn, g.m_nPlayers);
      for (int rx = 0; rx < kBoardSize; ++rx)
        for (int ry = 0; ry < kBoardSize; ++ry)
          if (TryMove(g, rx, ry, MoveMode::kTest) != 0) ++g.m_nProgressTotal;
      std::memcpy(g.m_nBoard, g.m_nSaveBoard[0], sizeof g.m_nBoard);
      g.m_nTurn = PreviousPlayer(g.m_nTurn, g.m_nPlayers);
    }
  }
  RestoreCounts(g, counts);
}

int ChooseMove(GameState& g, std::int64_t* nodes) {
  if (g.m_nDiscs == kOpeningDiscs) return kOpenings[g.Hooks().Rand() % 4];
  return Think(g, nodes);
}

int ComputerMove(GameState& g) {
  GameHooks& hooks = g.Hooks();
  const Counts counts = SaveCounts(g);
  SetUpSearch(g);
  const bool progress = hooks.ShowProgress();
  if (progress) {
    CountProgress(g);
    hooks.DrawProgressStrip(false);
  }
  hooks.BeginWaitCursor();
  const long deadline = hooks.Clock() + kMinThinkMs;
  const int code = ChooseMove(g);
  if (progress) hooks.DrawProgressStrip(true);
  // Input that comes meanwhile is handled after the move, by the event loop.
  while (hooks.Clock() < deadline) hooks.WaitUntil(deadline);
  hooks.EndWaitCursor();
  if (progress) hooks.DrawProgressStrip(false);
  RestoreCounts(g, counts);
  return TryMove(g, CodeX(code), CodeY(code), MoveMode::kPlayAndDraw);
}

}  // namespace soribe
