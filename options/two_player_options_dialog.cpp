/*
 * Carries the two-player choices between the settings record, the dialog's members and its
 * controls; a new check box needs an entry in both VisitCheckBoxes and Exchange.
 */
#include "options/two_player_options_dialog.h"

#include "options/dialog_exchange.h"

namespace soribe {

template <class Dialog, class Visit>
void TwoPlayerOptionsDialog::VisitCheckBoxes(Dialog& dialog, Visit&& visit) {
  visit(kAnimation, dialog.animation_);
  // Players count from 1 but the array from 0, so player 1's box is element 0, as in
  // SetPlayerHint.
  visit(kPlayerHint1, dialog.playerHints_[0]);
  visit(kPlayerHint2, dialog.playerHints_[1]);
}

void TwoPlayerOptionsDialog::FromSettings(const Settings& s) {
  CheckBoxesFrom(s, [this](auto&& visit) { VisitCheckBoxes(*this, visit); });
  StylesFrom(s);
}

void TwoPlayerOptionsDialog::ToSettings(Settings& s) const {
  // The lambda binds this dialog, leaving the one-argument visitor that the settings copy takes.
  CheckBoxesTo(s, [this](auto&& visit) { VisitCheckBoxes(*this, visit); });
  StylesTo(s);
}

void TwoPlayerOptionsDialog::Exchange(const DialogExchange& exchange) {
  ExchangeCheckBox(exchange, kAnimationCheckBoxId, animation_);
  ExchangeCheckBox(exchange, kPlayer1HintCheckBoxId, playerHints_[0]);
  ExchangeCheckBox(exchange, kPlayer2HintCheckBoxId, playerHints_[1]);
}

}  // namespace soribe
