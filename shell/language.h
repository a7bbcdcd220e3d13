// The language the program speaks: the desktop's, where the program has a
// catalogue for it, else its own Japanese; and the texts of res/ as the
// player reads them.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include "res/translatable.h"

namespace soribe {

// The catalogues are embedded in the program under this folder, one
// soribe_<language>.qm each.
inline constexpr char kCatalogueFolder[] = ":/i18n";

// The desktop's languages as Qt reads them (LANGUAGE, then LC_ALL,
// LC_MESSAGES, LANG); under the C or POSIX locale LANGUAGE counts for
// nothing, as with gettext, and the program speaks Japanese.
QLocale DesktopLanguage();

// Installs, for as long as it lives (a translator takes itself out as it
// goes), the catalogue of the first of the
// locale's languages that has one, with Qt's own texts (file dialogs,
// shortcuts) in that language. Without a catalogue the texts stay the
// program's Japanese ones, and Qt's own speak Japanese too.
class AppLanguage {
 public:
  explicit AppLanguage(const QLocale& locale);

  // A catalogue was found: the program does not speak Japanese.
  bool Translated() const { return translated_; }

 private:
  QTranslator program_;
  QTranslator toolkit_;
  bool translated_ = false;
};

// A text marked in res/ in the player's language.
inline QString TrMessage(const char* text) {
  return QCoreApplication::translate(tr_context::kMessages, text);
}
inline QString TrShell(const char* text) {
  return QCoreApplication::translate(tr_context::kShell, text);
}
inline QString TrDialog(const char* text) {
  return QCoreApplication::translate(tr_context::kDialogs, text);
}
inline QString TrAccess(const char* text) {
  return QCoreApplication::translate(tr_context::kAccess, text);
}

}  // namespace soribe
