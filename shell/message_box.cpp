#include "shell/message_box.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSpacerItem>

#include "platform/platform.h"
#include "res/shell_strings.h"
#include "shell/language.h"
#include "shell/message_icon.h"
#include "shell/spoken_notices.h"

namespace soribe {

GameMessageBox::GameMessageBox(const QString& text, MessageButtons buttons, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, TrShell(shell_text::kAppTitle), text, QMessageBox::NoButton,
                  parent),
      question_(buttons == MessageButtons::kYesNo) {
  // The style's own icons are drawn for ordinary screens only and come out
  // enlarged and soft on denser ones.
  setIconPixmap(MessageIconPixmap(question_ ? MessageIcon::kQuestion : MessageIcon::kWarning,
                                  devicePixelRatioF()));
  if (question_) {
    // The default answer is Yes; the buttons' letters answer as keys.
    yes_ = addButton(TrShell(shell_text::kYesButton), QMessageBox::YesRole);
    addButton(TrShell(shell_text::kNoButton), QMessageBox::NoRole);
    setDefaultButton(static_cast<QPushButton*>(yes_));
    // No close box in the title bar where the window manager honours it.
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint) & ~Qt::WindowCloseButtonHint);
  } else {
    QPushButton* ok = addButton(TrShell(shell_text::kOkButton), QMessageBox::AcceptRole);
    setDefaultButton(ok);
    setEscapeButton(ok);
  }
  KeepCaptionWhole();
}

StandardButton GameMessageBox::Run() {
  exec();
  return Answer();
}

StandardButton GameMessageBox::Answer() const {
  if (!question_) return soribe::StandardButton::kOk;
  return clickedButton() == yes_ ? soribe::StandardButton::kYes : soribe::StandardButton::kNo;
}

// A question has no cancel: Escape says it again, so that a player who
// cannot see the box learns it still waits for Yes or No.
void GameMessageBox::keyPressEvent(QKeyEvent* event) {
  if (question_ && event->matches(QKeySequence::Cancel)) {
    event->accept();
    if (SpokenNotices* notices = SpokenNotices::Of(parentWidget())) notices->Say(text());
    return;
  }
  QMessageBox::keyPressEvent(event);
}

void GameMessageBox::closeEvent(QCloseEvent* event) {
  if (question_) {
    event->ignore();
    return;
  }
  QMessageBox::closeEvent(event);
}

// The box sizes itself to its text and buttons; a short text such as
// "ドロー" would leave too little room for the caption in the title bar.
void GameMessageBox::KeepCaptionWhole() {
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (!grid) return;
  QFont titleFont = font();
  titleFont.setBold(true);
  const QMargins margins = grid->contentsMargins();
  const int width = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarRoom -
                    margins.left() - margins.right();
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace soribe
