// The document of the window: the saved game the player opened or saved
// last, by its file, whose name the caption shows; untitled for a game not
// saved yet. The board view reads and writes the file.
#pragma once

#include <QString>

namespace soribe {

class GameDocument {
 public:
  // Back to the untitled new document.
  void MakeUntitled();
  // The game is now the one in this file.
  void SetPath(const QString& path);

  const QString& Title() const { return title_; }
  // Empty until the game has been opened or saved.
  const QString& Path() const { return path_; }

 private:
  QString title_;
  QString path_;
};

}  // namespace soribe
