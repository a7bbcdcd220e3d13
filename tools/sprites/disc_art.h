// The discs: glossy counters seen slightly from above, in the four disc
// colours, and the flip frames in which one colour turns into another.
// Every disc-shaped cell has exactly the disc shape of render/disc_outline.h
// (render/disc_outline_2x.h at scale 2) and is white around it. A cell
// painted at scale 2 is twice as wide and tall, the same drawing sampled
// finer.
#pragma once

#include "tools/sprites/image.h"

namespace soribe::art {

void PaintDisc(Image& image, int left, int top, int discType, int scale);

// Frame `column` (0..10) of a disc turning from `first` to `second` about
// its vertical axis: the second colour comes in from the right-hand edge as
// the first face turns away to the left, each face shaded as it turns.
void PaintFlipFrame(Image& image, int left, int top, int first, int second, int column, int scale);

void PaintDiscMask(Image& image, int left, int top, int scale);

}  // namespace soribe::art
