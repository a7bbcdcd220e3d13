/*
 * Chooses the locale from the environment, then installs the program's catalogue and Qt's own to
 * match.
 */
#include "shell/language.h"

#include <QLibraryInfo>

namespace soribe {
namespace {

// The locale that messages follow: the first of LC_ALL, LC_MESSAGES and LANG
// that is set.
bool MessagesInCLocale() {
  QByteArray name;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    name = qgetenv(variable);
    // An empty variable counts as unset: with LC_ALL empty and LANG "C.UTF-8", the name ends as
    // "C.UTF-8" and the result is true.
    if (!name.isEmpty()) break;
  }
  return name.isEmpty() || name == "C" || name == "POSIX" || name.startsWith("C.");
}

}  // namespace

QLocale DesktopLanguage() { return MessagesInCLocale() ? QLocale::c() : QLocale::system(); }

AppLanguage::AppLanguage(const QLocale& locale) {
  const QString toolkitFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  translated_ = program_.load(locale, "soribe", "_", kCatalogueFolder);
  if (translated_) {
    QCoreApplication::installTranslator(&program_);
  } else {
    // Must come before the QLocale() below, which copies this default and so looks for Qt's
    // Japanese texts.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  }
  const QLocale toolkitLocale = translated_ ? locale : QLocale();
  if (toolkit_.load(toolkitLocale, "qtbase", "_", toolkitFolder))
    QCoreApplication::installTranslator(&toolkit_);
}

}  // namespace soribe
