// Cells and players: the words every other part of the game is written in.
#pragma once

namespace soribe {

inline constexpr int kBoardSize = 8;
inline constexpr int kCells = kBoardSize * kBoardSize;

// Players are numbered 1 and 2; player 1 is always a human. A cell holds 0
// when empty, else the number of the player whose disc lies there.
inline constexpr int kEmpty = 0;
inline constexpr int kPlayer1 = 1;
inline constexpr int kPlayer2 = 2;

constexpr int Opponent(int player) { return player == kPlayer1 ? kPlayer2 : kPlayer1; }

// A board cell: column x from the left and row y from the top, each 0 to 7.
// Wherever every cell is visited, x is the outer loop and y the inner one;
// that order decides ties in the computer's choice.
struct Cell {
  int x = 0;
  int y = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

constexpr bool OnBoard(int x, int y) {
  return x >= 0 && x < kBoardSize && y >= 0 && y < kBoardSize;
}
constexpr bool OnEdge(int x, int y) { return x == 0 || x == 7 || y == 0 || y == 7; }

}  // namespace soribe
