// The placement rule: legality, flipping and the move score.
#pragma once

#include <vector>

#include "game/state.h"

namespace soribe {

// What TryMove does besides scoring the move.
enum class MoveMode {
  kTest,         // nothing changes
  kSilentPlay,   // board and counts change, the placed disc is not counted (the search)
  kPlayAndDraw,  // also records the flips, counts the placed disc and draws the move
};

// Places a disc of m_nTurn at (x, y) as `mode` says and returns the move
// score, 0 exactly when the move is illegal.
int TryMove(GameState& game, int x, int y, MoveMode mode);

// Whether m_nTurn has no legal cell.
bool CannotMove(GameState& game);
// Whether `player` has no legal cell, whoever is to move; m_nTurn is left
// as it was.
bool CannotMoveFor(GameState& game, int player);

// The legal cells of m_nTurn, x outer and y inner.
std::vector<Cell> LegalCells(GameState& game);

// Score change for the move cell itself (edges, corners, centre, X- and
// C-squares), judged with own discs of m_nTurn; applies below 60 discs.
int MoveCellAdjustment(const GameState& game, int x, int y);

// The eight directions in the order they are tried.
struct Direction {
  int dx;
  int dy;
};
inline constexpr Direction kDirections[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                             {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

inline bool OnBoard(int x, int y) { return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize; }
inline bool OnEdge(int x, int y) { return x == 0 || x == 7 || y == 0 || y == 7; }

}  // namespace soribe
