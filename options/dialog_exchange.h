// Moving a dialog's members into its controls and back: a check box as 0 or
// 1, a group of radio buttons as the index of the checked one.
#pragma once

#include "platform/dialog_model.h"

namespace soribe {

void ExchangeCheckBox(const DialogExchange& exchange, int id, int& value);
// The group starts at radio button `firstId` and runs through the radio
// buttons that follow it in the template up to the next group. Index −1:
// none is checked.
void ExchangeRadioGroup(const DialogExchange& exchange, int firstId, int& index);

}  // namespace soribe
