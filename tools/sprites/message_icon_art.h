// The message boxes' icons: a warning (a yellow triangle with a black "!")
// and a question (a blue disc with a white "?"), designed for
// kMessageIconSize pixels and painted at a scale. A box's background shows
// around them, so each comes as two pictures: its colour over black, and its
// coverage in grey (black outside, white inside, between along the edges).
#pragma once

#include "res/resources.h"
#include "tools/sprites/image.h"

namespace soribe::art {

// Both icons side by side in the order of MessageIcon, each as its colour
// picture followed by its coverage picture.
Image MakeMessageIconSheet(int scale);

}  // namespace soribe::art
