// Message-box buttons by name in test messages, instead of as bytes.
#pragma once

#include <ostream>

#include "platform/platform.h"

namespace soribe {

inline std::ostream& operator<<(std::ostream& os, MessageButtons buttons) {
  return os << (buttons == MessageButtons::kOk ? "OK" : "Yes/No");
}

inline std::ostream& operator<<(std::ostream& os, StandardButton button) {
  switch (button) {
    case StandardButton::kOk:
      return os << "OK";
    case StandardButton::kCancel:
      return os << "Cancel";
    case StandardButton::kYes:
      return os << "Yes";
    case StandardButton::kNo:
      return os << "No";
  }
  return os;
}

}  // namespace soribe
