// The weights of the computer's move score: the bitboard scorer's, and
// the literal rules' in the tests.
#pragma once

namespace soribe::score {

inline constexpr int kEdgeBonus = 3;           // move cell on the edge, corners included
inline constexpr int kXSquarePenalty = -4000;  // X-square next to an empty corner
inline constexpr int kCSquarePenalty = -500;   // C-square pattern next to an empty corner
inline constexpr int kCentreBonus = 2;         // move cell in the centre 4 × 4
inline constexpr int kCornerBonus = 400;
inline constexpr int kFlip = 1;        // each flipped disc
inline constexpr int kFlipOnEdge = 3;  // ... on the edge, below kEdgeFlipsUntil discs
inline constexpr int kEdgeFlipsUntil = 59;
inline constexpr int kAdjustmentsUntil = 60;  // move-cell rules apply below this many discs

}  // namespace soribe::score
