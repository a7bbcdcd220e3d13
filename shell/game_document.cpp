#include "shell/game_document.h"

#include <QFile>
#include <QFileInfo>

#include "res/shell_strings.h"
#include "shell/language.h"

namespace soribe {

bool GameDocument::OnNewDocument() {
  path_.clear();
  title_ = TrShell(shell_text::kUntitled);
  return true;
}

bool GameDocument::OnOpenDocument(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) return false;
  SetPathName(path);
  return true;
}

bool GameDocument::OnSaveDocument(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  SetPathName(path);
  return true;
}

void GameDocument::SetPathName(const QString& path) {
  path_ = QFileInfo(path).absoluteFilePath();
  title_ = QFileInfo(path).fileName();
}

}  // namespace soribe
