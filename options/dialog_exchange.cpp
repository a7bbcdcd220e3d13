/*
 * Copies values between a dialog's variables and its controls in the direction the exchange object
 * names, with a radio group's index counting its buttons in template order.
 */
#include "options/dialog_exchange.h"

#include <vector>

namespace soribe {
namespace {

std::vector<int> RadioGroupOf(const DialogTemplate& dialog, int firstId) {
  std::vector<int> ids;
  for (const ControlTemplate& c : dialog.controls) {
    if (ids.empty()) {
      if (c.id == firstId && c.kind == ControlKind::kRadioButton) ids.push_back(c.id);
      continue;
    }
    // Tested only once the first button is in, so that button may carry kFirstInGroup itself
    // without ending its own group.
    if (c.kind != ControlKind::kRadioButton || (c.style & kFirstInGroup)) break;
    ids.push_back(c.id);
  }
  return ids;
}

}  // namespace

void ExchangeCheckBox(const DialogExchange& exchange, int id, int& value) {
  if (exchange.direction == DialogExchange::Direction::kFromControls)
    value = exchange.controls.IsChecked(id) ? 1 : 0;
  else
    exchange.controls.SetChecked(id, value != 0);
}

void ExchangeRadioGroup(const DialogExchange& exchange, int firstId, int& index) {
  const std::vector<int> group = RadioGroupOf(exchange.dialog, firstId);
  const bool fromControls = exchange.direction == DialogExchange::Direction::kFromControls;
  // Stays −1 when no button is checked or firstId matches no radio button.
  if (fromControls) index = -1;
  for (int i = 0; i < static_cast<int>(group.size()); ++i) {
    if (!fromControls)
      exchange.controls.SetChecked(group[i], i == index);
    else if (exchange.controls.IsChecked(group[i]))
      index = i;
  }
}

}  // namespace soribe
