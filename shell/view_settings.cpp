#include "shell/view_settings.h"

#include <QDir>

namespace soribe {
namespace {

constexpr char kLastMoveKey[] = "Board/ShowLastMove";
constexpr char kDetailedSpeechKey[] = "Speech/Detailed";

}  // namespace

ViewSettings::ViewSettings(const QString& folder)
    : file_(QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                .filePath(QString::fromUtf8(kViewSettingsFile)),
            QSettings::IniFormat) {}

bool ViewSettings::LastMoveShown() const { return file_.value(kLastMoveKey, false).toBool(); }

// Written at once: a choice of the view is not worth losing to a crash.
void ViewSettings::SetLastMoveShown(bool shown) {
  file_.setValue(kLastMoveKey, shown);
  file_.sync();
}

bool ViewSettings::SpeechDetailed() const {
  return file_.value(kDetailedSpeechKey, false).toBool();
}

void ViewSettings::SetSpeechDetailed(bool detailed) {
  file_.setValue(kDetailedSpeechKey, detailed);
  file_.sync();
}

}  // namespace soribe
