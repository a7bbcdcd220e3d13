#include "game/turn.h"

#include "game/computer.h"
#include "game/move.h"

namespace soribe {
namespace {

int CountDisc(GameState& g, int score) {
  if (score != 0) ++g.m_nDiscs;
  return score;
}

}  // namespace

int PlayMove(GameState& g, int x, int y) {
  const int score = CountDisc(g, TryMove(g, x, y, MoveMode::kPlayAndDraw));
  if (score != 0) g.AdvanceTurn();
  return score;
}

// The computer's turn ends whatever its move did, so the driver's loop
// always moves on.
int PlayComputerTurn(GameState& g) {
  const int score = CountDisc(g, ComputerMove(g));
  g.AdvanceTurn();
  return score;
}

}  // namespace soribe
