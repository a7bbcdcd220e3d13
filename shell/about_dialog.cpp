#include "shell/about_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "res/resources.h"
#include "res/shell_strings.h"
#include "shell/app_icon.h"
#include "shell/language.h"

namespace soribe {
namespace {

// Dialog units of the 9-point dialog font in pixels: a quarter of the
// average character width (6 px) across, an eighth of the height (12 px)
// down; both come to 1.5 px.
constexpr int Dlu(int units) { return units * 3 / 2; }

struct DluRect {
  int x, y, w, h;
  QRect ToPixels() const { return QRect(Dlu(x), Dlu(y), Dlu(w), Dlu(h)); }
};

// The about box's template.
constexpr int kDialogWidth = 203;
constexpr int kDialogHeight = 71;
constexpr DluRect kIconRect = {11, 17, 20, 21};  // only its position is used
constexpr DluRect kVersionRect = {40, 10, 71, 8};
constexpr DluRect kOkRect = {146, 7, 50, 14};

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(TrShell(shell_text::kAboutCaption));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(Dlu(kDialogWidth), Dlu(kDialogHeight));

  auto* icon = new QLabel(this);
  icon->setPixmap(AppIconForScreen(kAppIconLarge, devicePixelRatioF()));
  // An icon control takes the size of its icon.
  icon->setGeometry(QRect(kIconRect.ToPixels().topLeft(), QSize(kAppIconLarge, kAppIconLarge)));

  auto* version = new QLabel(TrShell(shell_text::kAboutVersion), this);
  version->setTextFormat(Qt::PlainText);
  version->setGeometry(kVersionRect.ToPixels());

  auto* ok = new QPushButton(TrShell(shell_text::kOkButton), this);
  ok->setGeometry(kOkRect.ToPixels());
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace soribe
