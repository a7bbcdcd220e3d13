// The window's own choices, which "Set.ini" has no room for: kept beside
// it in "View.ini", so that its 18 bytes stay as they are.
#pragma once

#include <QSettings>
#include <QString>

namespace soribe {

inline constexpr char kViewSettingsFile[] = "View.ini";

class ViewSettings {
 public:
  // The file in `folder`; empty is the current directory.
  explicit ViewSettings(const QString& folder);

  // Whether the last move carries its marker; off until chosen.
  bool LastMoveShown() const;
  void SetLastMoveShown(bool shown);
  // Whether the screen reader hears the counts after every move; brief
  // until chosen.
  bool SpeechDetailed() const;
  void SetSpeechDetailed(bool detailed);

 private:
  QSettings file_;
};

}  // namespace soribe
