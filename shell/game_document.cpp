/*
 * Sets path, title and saved moves together, so that Modified compares against the right game.
 */
#include "shell/game_document.h"

#include <QFileInfo>

#include "res/shell_strings.h"
#include "shell/language.h"

namespace soribe {

void GameDocument::MakeUntitled() {
  path_.clear();
  savedMoves_.clear();
  title_ = TrShell(shell_text::kUntitled);
}

void GameDocument::SetPath(const QString& path, std::vector<Cell> moves) {
  savedMoves_ = std::move(moves);
  // Absolute, so a later change of working folder does not redirect it.
  path_ = QFileInfo(path).absoluteFilePath();
  title_ = QFileInfo(path).fileName();
}

}  // namespace soribe
