// The flip ripple of one move, pass by pass: every flipped disc turns
// through frames 0–10 and then shows its final disc, one step per pass;
// discs further out along a line start later, so the turning runs outward
// from the placed disc. The caller paces the passes.
#pragma once

#include "game/move_result.h"
#include "render/board_painter.h"

namespace soribe {

class Ripple {
 public:
  explicit Ripple(MoveResult move);

  // Draws the next pass; false once the last one has been drawn.
  bool DrawNextPass(BoardPainter& painter);
  const MoveResult& move() const { return move_; }

 private:
  MoveResult move_;
  int pass_ = 0;
  int lastPass_ = -1;
};

}  // namespace soribe
