// The desktop's question before a game with unsaved moves goes: save it,
// let it go, or keep it. Window-modal: it returns at once and the answer
// comes through the event loop.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace soribe {

enum class SaveChoice { kSave, kDiscard, kCancel };

// Asks over `window` about the game with this title; Escape and the close
// box keep the game.
void AskToSave(QWidget* window, const QString& gameTitle, std::function<void(SaveChoice)> answered);

}  // namespace soribe
