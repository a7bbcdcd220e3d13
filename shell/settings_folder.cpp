/*
 * Finds the user's configuration folder, creates the game's subfolder there and returns its path.
 */
#include "shell/settings_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace soribe {

QString UserSettingsFolder() {
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/soribe";
  QDir().mkpath(folder);
  return folder;
}

}  // namespace soribe
