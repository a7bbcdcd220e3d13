/*
 * Judges the step between two looks at a game from the two positions alone, keeping no state of
 * its own. ReadStep settles equality and a fresh start first, then lets the newly filled cells
 * choose between a pass and a move. A single new disc goes to MoveViolation, which holds the
 * result against flips walked out here and then against Position's own Play. Inconsistency needs
 * just one position, comparing its stored counts with its cells.
 */
#include "tests/soak/position_step.h"

#include <vector>

namespace soribe::soak {
namespace {

bool SameBoard(const Position& a, const Position& b) {
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

// The discs a move of `player` at `c` turns, walked out line by line here
// rather than asked of Position, so that a fault in its moves shows.
std::vector<Cell> Turned(const Position& p, Cell c, int player) {
  std::vector<Cell> turned;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx == 0 && dy == 0) continue;
      std::vector<Cell> line;
      int x = c.x + dx, y = c.y + dy;
      for (; OnBoard(x, y) && p.At(x, y) == Opponent(player); x += dx, y += dy)
        line.push_back({x, y});
      // A run turns only when the player's own disc closes it; one that ends at an edge or an
      // empty cell is dropped. With player 1 at (2,3), player 2 on (3,3) and (4,3) and player 1 on
      // (5,3), direction (1,0) adds (3,3) and (4,3).
      if (OnBoard(x, y) && p.At(x, y) == player)
        turned.insert(turned.end(), line.begin(), line.end());
    }
  return turned;
}

std::vector<Cell> Placed(const Position& before, const Position& now) {
  std::vector<Cell> placed;
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y)
      if (before.At(x, y) == kEmpty && now.At(x, y) != kEmpty) placed.push_back({x, y});
  return placed;
}

std::string At(Cell c) { return " at (" + std::to_string(c.x) + "," + std::to_string(c.y) + ")"; }

// The board changed by exactly the placed disc and the discs it turns, and
// the position is the one Play makes of `before`.
std::string MoveViolation(const Position& before, const Position& now, Cell c) {
  const int mover = before.SideToMove();
  if (now.At(c) != mover) return "a disc of the side not to move" + At(c);
  const std::vector<Cell> turned = Turned(before, c, mover);
  if (turned.empty()) return "an illegal move" + At(c);
  Position expected = before;
  for (const Cell t : turned) expected.Set(t, mover);
  expected.Set(c, mover);
  // Only the cells are compared here, because `expected` was built with Set and not played as a
  // move; the full comparison follows with Play.
  if (!SameBoard(expected, now)) return "flips not as the rules" + At(c);
  expected = before;
  expected.Play(c);
  if (!(expected == now)) return "a move that differs from playing it on a copy" + At(c);
  return "";
}

}  // namespace

std::string Inconsistency(const Position& p) {
  int counts[2] = {0, 0};
  for (int x = 0; x < kBoardSize; ++x)
    for (int y = 0; y < kBoardSize; ++y) {
      const int owner = p.At(x, y);
      if (owner != kEmpty && owner != kPlayer1 && owner != kPlayer2)
        return "a cell holds no player";
      // The check above has to come first: it keeps the index within the two counts.
      if (owner != kEmpty) ++counts[owner - 1];
    }
  if (counts[0] != p.Count(kPlayer1) || counts[1] != p.Count(kPlayer2))
    return "counts differ from the board";
  if (p.Discs() != counts[0] + counts[1]) return "the disc total differs from the counts";
  return "";
}

PositionStep ReadStep(const Position& before, const Position& now) {
  PositionStep step;
  step.mover = before.SideToMove();
  if (now == before) return step;
  // Tested before the cells are compared, as a restart clears discs and would otherwise read as a
  // faulty pass or move. Using the side to move of `now` accepts a start by either player.
  if (now == Position::Start(now.SideToMove())) {
    step.kind = StepKind::kNewGame;
    return step;
  }
  const std::vector<Cell> placed = Placed(before, now);
  if (placed.empty()) {
    step.kind = StepKind::kPass;
    // With no cell newly filled, a pass must leave each cell alone and hand over the turn; discs
    // removed or recoloured without a placement fail here.
    const bool passed = SameBoard(before, now) && now.SideToMove() == Opponent(step.mover);
    if (!passed)
      step.violation = "the position changed without a move";
    else if (before.CanMove(step.mover))
      step.violation = "a pass for a player who can move";
    return step;
  }
  step.kind = StepKind::kMove;
  step.cell = placed.front();
  step.violation = placed.size() == 1 ? MoveViolation(before, now, step.cell)
                                      : "more than one disc placed in one step";
  return step;
}

}  // namespace soribe::soak
