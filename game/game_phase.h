// Whether a game is under way.
#pragma once

namespace soribe {

enum class GamePhase {
  kNone,     // no game started since the program started
  kPlaying,  // a game is in play, or was decided and not yet replaced
};

}  // namespace soribe
