// Where the installed game keeps "Set.ini": a menu starts programs in the
// home folder or in /, so the folder it was started from is no place for
// settings that are to last.
#pragma once

#include <QString>

namespace soribe {

// ${XDG_CONFIG_HOME:-$HOME/.config}/soribe, created when missing. When it
// cannot be created the settings behave as for an unwritable file.
QString UserSettingsFolder();

}  // namespace soribe
