/*
 * Runs every flip off one shared pass counter.
 */
#include "render/ripple.h"

#include "render/flip_animation.h"

namespace soribe {

// lastPass_ reads move_, so move_ must be declared first.
Ripple::Ripple(MoveResult move) : move_(std::move(move)), lastPass_(RipplePasses(move_) - 1) {}

bool Ripple::DrawNextPass(BoardPainter& painter) {
  for (const Flip& f : move_.flips)
    painter.DrawFlipPass(move_, f, pass_ - kPassesPerDistance * f.distance);
  // Furthest distance 1: false after pass 16.
  return ++pass_ <= lastPass_;
}

}  // namespace soribe
