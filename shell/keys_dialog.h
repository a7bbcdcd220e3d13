// The page of keys under ヘルプ: every key of the board, the window and
// the options dialogs, where it acts and what it does, in a table a screen
// reader reads cell by cell.
#pragma once

#include <QDialog>

namespace soribe {

class KeysDialog : public QDialog {
 public:
  explicit KeysDialog(QWidget* parent = nullptr);
};

}  // namespace soribe
