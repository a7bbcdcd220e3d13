/*
 * Builds a three-button warning box, opens it without blocking and turns the button that closed it
 * into a SaveChoice. The box deletes itself after closing, and the answer reaches the caller in a
 * later turn of the event loop.
 */
#include "shell/save_question.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "res/shell_strings.h"
#include "shell/language.h"

namespace soribe {

void AskToSave(QWidget* window, const QString& gameTitle,
               std::function<void(SaveChoice)> answered) {
  auto* box = new QMessageBox(QMessageBox::Warning, TrShell(shell_text::kAppTitle),
                              TrShell(shell_text::kSaveQuestion).arg(gameTitle),
                              QMessageBox::NoButton, window);
  box->setAttribute(Qt::WA_DeleteOnClose);
  QPushButton* save = box->addButton(TrShell(shell_text::kSaveButton), QMessageBox::AcceptRole);
  QPushButton* discard =
      box->addButton(TrShell(shell_text::kDiscardButton), QMessageBox::DestructiveRole);
  QPushButton* cancel = box->addButton(TrShell(shell_text::kCancelButton), QMessageBox::RejectRole);
  box->setDefaultButton(save);
  box->setEscapeButton(cancel);
  // The answer comes once the box has closed: what follows may open a
  // dialog of its own.
  QObject::connect(box, &QDialog::finished, box,
                   [box, save, discard, answered = std::move(answered)] {
                     // Whatever is neither save nor discard counts as cancel, so an unexpected way
                     // of closing never loses the game.
                     const QAbstractButton* clicked = box->clickedButton();
                     const SaveChoice choice = clicked == save      ? SaveChoice::kSave
                                               : clicked == discard ? SaveChoice::kDiscard
                                                                    : SaveChoice::kCancel;
                     // The queued call holds its own copies of the handler and the choice, since
                     // the box may be gone by then. Its context is the application, so it does not
                     // depend on the window either.
                     QMetaObject::invokeMethod(
                         qApp, [answered, choice] { answered(choice); }, Qt::QueuedConnection);
                   });
  box->open();
}

}  // namespace soribe
