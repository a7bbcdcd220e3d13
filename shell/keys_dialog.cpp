/*
 * Fills a read-only table from kKeyRows, one row per entry, then sizes the dialog from the table's
 * measurements. The cells must be filled before the columns are fitted, and the columns fitted
 * before the width is taken.
 */
#include "shell/keys_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

#include "res/shell_strings.h"
#include "shell/language.h"

namespace soribe {

using namespace shell_text;

KeysDialog::KeysDialog(QWidget* parent) : QDialog(parent) {
  // The menu text carries an '&' for its mnemonic, which a title would show as it is.
  setWindowTitle(TrShell(kMenuKeys).remove('&'));
  auto* table = new QTableWidget(static_cast<int>(std::size(kKeyRows)), 3, this);
  table->setAccessibleName(windowTitle());
  QStringList headers;
  for (const char* header : kKeysHeader) headers << TrShell(header);
  table->setHorizontalHeaderLabels(headers);
  int row = 0;
  for (const KeyRow& keys : kKeyRows) {
    // The key names are shown untranslated; the other two columns go through the catalogue.
    const QString texts[] = {QString::fromUtf8(keys.keys), TrShell(keys.where), TrShell(keys.what)};
    for (int column = 0; column < 3; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      // Selectable but without the editable flag, so the cells can be visited and not changed.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table->setItem(row, column, item);
    }
    ++row;
  }
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setWordWrap(false);
  table->resizeColumnsToContents();
  table->horizontalHeader()->setStretchLastSection(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // The Close button has the reject role, so it arrives as rejected.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table);
  layout->addWidget(buttons);
  const int width = table->horizontalHeader()->length() + table->frameWidth() * 2;
  resize(width + layout->contentsMargins().left() * 2 + 24,
         table->verticalHeader()->length() + table->horizontalHeader()->height() + 90);
}

}  // namespace soribe
