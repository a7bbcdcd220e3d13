#include "game/reference_search.h"

#include <cstring>

#include "game/hooks.h"
#include "game/move.h"
#include "game/move_code.h"
#include "game/search.h"

namespace soribe {
namespace {

void SaveNode(GameState& g, int p) {
  std::memcpy(g.m_nSaveBoard[p], g.m_nBoard, sizeof g.m_nBoard);
  for (int q = 0; q < g.m_nPlayers; ++q) g.m_nSaveCount[p][q] = g.m_nCount[q];
}

void RestoreNode(GameState& g, int p) {
  std::memcpy(g.m_nBoard, g.m_nSaveBoard[p], sizeof g.m_nBoard);
  for (int q = 0; q < g.m_nPlayers; ++q) g.m_nCount[q] = g.m_nSaveCount[p][q];
}

// Value of the child after a move (or pass) worth s has been made.
int Child(GameState& g, int s, std::int64_t* nodes) {
  const int mover = g.m_nTurn;
  g.AdvanceTurn();
  const int v = s + ReferenceThink(g, nodes);
  g.m_nTurn = mover;
  return v;
}

struct Best {
  int value;
  int x = 0;
  int y = 0;
};

Best InnerNode(GameState& g, int p, std::int64_t* nodes) {
  const bool maximises = g.m_nTurn == g.m_nSearcher;
  SaveNode(g, p);
  Best best{maximises ? kInnerMaxStart : kInnerMinStart};
  g.m_nPly = p + 1;
  bool moved = false;
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      int s = TryMove(g, x, y, MoveMode::kSilentPlay);
      if (s == 0) continue;
      moved = true;
      if (!maximises) s *= kOpponentFactor;
      const int v = Child(g, s, nodes);
      RestoreNode(g, p);
      if (maximises ? v > best.value : v < best.value) best = {v, x, y};
    }
  }
  if (!moved) {
    best.value = Child(g, maximises ? -kPassValue : kPassValue, nodes);
    RestoreNode(g, p);
  }
  g.m_nPly = p;
  return best;
}

Best Leaf(GameState& g) {
  Best best{kLeafStart};
  for (int x = 0; x < kBoardSize; ++x) {
    for (int y = 0; y < kBoardSize; ++y) {
      const int s = TryMove(g, x, y, MoveMode::kTest);
      if (s != 0 && s > best.value) best = {s, x, y};
    }
  }
  const bool searcher = g.m_nTurn == g.m_nSearcher;
  if (best.value == kLeafStart)
    best.value = searcher ? -kPassValue : kPassValue;
  else if (!searcher)
    best.value = best.value > 0 ? kOpponentFactor * best.value : -best.value;
  return best;
}

}  // namespace

int ReferenceThink(GameState& g, std::int64_t* nodes) {
  if (nodes) ++*nodes;
  const int p = g.m_nPly;
  const Best best = SearchPlies(g) > p ? InnerNode(g, p, nodes) : Leaf(g);
  if (g.m_nPly == 0) return MoveCode(best.x, best.y);
  if (g.m_nPly == kProgressPly && g.Hooks().ShowProgress()) {
    g.Hooks().DrawProgressStep(g.m_nProgress, g.m_nProgressTotal);
    ++g.m_nProgress;
  }
  return best.value;
}

}  // namespace soribe
