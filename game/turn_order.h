// Whose turn follows a move or a pass: the other player's, unless that
// player has no discs left, and then the mover moves again. The game and
// the search both ask here.
#pragma once

namespace soribe {

constexpr bool SkipsTurn(int discCount) { return discCount == 0; }

}  // namespace soribe
