#include "render/ripple.h"

#include <algorithm>

#include "render/flip_animation.h"

namespace soribe {

Ripple::Ripple(MoveResult move) : move_(std::move(move)) {
  for (const Flip& f : move_.flips)
    lastPass_ = std::max(lastPass_, kPassesPerDistance * f.distance + kFinalDiscCounter);
}

bool Ripple::DrawNextPass(BoardPainter& painter) {
  for (const Flip& f : move_.flips)
    painter.DrawFlipPass(move_, f, pass_ - kPassesPerDistance * f.distance);
  return ++pass_ <= lastPass_;
}

}  // namespace soribe
