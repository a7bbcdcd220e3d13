// The about box: the application icon, the version line and OK.
#pragma once

#include <QDialog>

namespace soribe {

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace soribe
