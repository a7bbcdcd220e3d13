// The four sprite surfaces of the board view. PrepareSprites bakes the
// board-square style into discs, flip frames and hint markers so that every
// later drawing is a plain block copy.
#pragma once

#include "platform/surface.h"

namespace soribe {

struct Sprites {
  Surface tiles;  // tiles 0–9 as loaded; 10 and 11 the players' composite tiles
  Surface discs;  // discs 0–3 on the board square, then the disc mask
  Surface flip;   // 6 rows × 11 flip frames on the board square
  Surface hint;   // markers 0–3 on the board square, then the marker mask
  int ready = 0;
};

}  // namespace soribe
