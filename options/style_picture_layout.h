// Where the options dialogs draw their style pictures, in client-area
// pixels, and how far their style counters run.
#pragma once

namespace soribe {

struct PicturePoint {
  int x, y;
};

// The black panel behind the pictures, (left, top)–(right, bottom) with the
// right and bottom edges exclusive; the two discs and the board square on
// it; and the number of board styles the dialog offers.
struct StylePictureLayout {
  int panelLeft, panelTop, panelRight, panelBottom;
  PicturePoint disc[2];  // players 1 and 2
  PicturePoint tile;
  int boardStyles;
};

inline constexpr StylePictureLayout kOnePlayerOptionsPictures = {
    37, 135, 330, 186, {{46, 140}, {159, 140}}, {255, 135}, 10};

// The two-player dialog offers the first seven board styles only.
inline constexpr StylePictureLayout kTwoPlayerOptionsPictures = {
    37, 155, 330, 205, {{49, 160}, {159, 160}}, {265, 156}, 7};

}  // namespace soribe
