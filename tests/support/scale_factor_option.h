// The window tests that run once per screen scale factor take it as
// --scale-factor=F; Qt reads it from QT_SCALE_FACTOR, so it must be set
// before the application object exists.
#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <string>

namespace soribe {

inline void ApplyScaleFactorOption(int argc, char** argv) {
  const std::string option = "--scale-factor=";
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]).rfind(option, 0) == 0)
      qputenv("QT_SCALE_FACTOR", QByteArray(argv[i] + option.size()));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

}  // namespace soribe
