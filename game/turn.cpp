#include "game/turn.h"

#include "game/computer.h"
#include "game/move.h"

namespace soribe {
namespace {

int EndMove(GameState& g, int score) {
  if (score != 0) {
    ++g.m_nDiscs;
    g.AdvanceTurn();
  }
  return score;
}

}  // namespace

int PlayMove(GameState& g, int x, int y) { return EndMove(g, TryMove(g, x, y, 0, 1)); }

int PlayComputerTurn(GameState& g) { return EndMove(g, ComputerMove(g)); }

}  // namespace soribe
