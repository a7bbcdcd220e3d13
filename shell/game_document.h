// The document of the window: the saved game the player opened or saved
// last, by its file, whose name the caption shows; untitled for a game not
// saved yet; modified once its moves differ from the file's. The game
// reads and writes the file.
#pragma once

#include <QString>
#include <vector>

#include "game/cell.h"

namespace soribe {

class GameDocument {
 public:
  // Back to the untitled new document, with nothing to save.
  void MakeUntitled();
  // The game is now the one in this file, as it stands with `moves`.
  void SetPath(const QString& path, std::vector<Cell> moves);

  const QString& Title() const { return title_; }
  // Empty until the game has been opened or saved.
  const QString& Path() const { return path_; }
  // Whether the game with these moves on the board has changes that its
  // file, or a new game, does not hold.
  bool Modified(const std::vector<Cell>& moves) const { return moves != savedMoves_; }

 private:
  QString title_;
  QString path_;
  std::vector<Cell> savedMoves_;
};

}  // namespace soribe
