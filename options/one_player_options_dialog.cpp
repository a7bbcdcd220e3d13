/*
 * Carries the one-player choices between the settings record, the dialog's members and its
 * controls, with one list of check boxes serving both ways of the settings copy.
 */
#include "options/one_player_options_dialog.h"

#include "options/dialog_exchange.h"

namespace soribe {

// With its body here and not in the header, this template can be instantiated only from this file.
template <class Dialog, class Visit>
void OnePlayerOptionsDialog::VisitCheckBoxes(Dialog& dialog, Visit&& visit) {
  visit(kShowProgress, dialog.showProgress_);
  visit(kAnimation, dialog.animation_);
  visit(kHints, dialog.hints_);
}

void OnePlayerOptionsDialog::FromSettings(const Settings& s) {
  CheckBoxesFrom(s, [this](auto&& visit) { VisitCheckBoxes(*this, visit); });
  StylesFrom(s);
}

void OnePlayerOptionsDialog::ToSettings(Settings& s) const {
  // In this const method Dialog becomes const, so the boxes are visited read-only.
  CheckBoxesTo(s, [this](auto&& visit) { VisitCheckBoxes(*this, visit); });
  StylesTo(s);
}

void OnePlayerOptionsDialog::Exchange(const DialogExchange& exchange) {
  ExchangeCheckBox(exchange, kAnimationCheckBoxId, animation_);
  ExchangeCheckBox(exchange, kHintsCheckBoxId, hints_);
  ExchangeCheckBox(exchange, kShowProgressCheckBoxId, showProgress_);
  ExchangeRadioGroup(exchange, kLevel1ButtonId, levelIndex_);
}

}  // namespace soribe
