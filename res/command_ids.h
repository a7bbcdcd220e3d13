// The commands of the menu and the keys.
#pragma once

namespace soribe {

enum class Command {
  kOnePlayerStart,
  kOnePlayerOptions,
  kTwoPlayerStart,
  kTwoPlayerOptions,
  kNew,
  kOpen,
  kSave,
  kSaveAs,
  kUndo,
  kRedo,
  kHint,
  kShowLastMove,
  kDetailedSpeech,
  kAbout,
  kKeys,
  kQuit,
};

}  // namespace soribe
