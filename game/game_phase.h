// Whether a game is under way.
#pragma once

namespace soribe {

enum class GamePhase {
  kNone,     // no game started since the program started
  kSetup,    // a new game is being set up after the players agreed to start over
  kPlaying,  // a game is in play: clicks on the board count
};

}  // namespace soribe
