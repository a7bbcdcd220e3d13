// The about box: the application icon, the version line and OK.
#pragma once

#include <QDialog>

namespace soribe {

class CAboutDlg : public QDialog {
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace soribe
