// Names for what the options dialogs show without words: each style picture
// says what it shows, each stepper what it changes, both after the label
// above them ("ユーザーの駒：青", "ユーザーの駒の色").
#pragma once

#include <QString>

#include "platform/dialog_model.h"

namespace soribe {

QString StepperName(const DialogTemplate& t, int stepperId);
QString PictureName(const DialogTemplate& t, const DialogPicture& picture);

}  // namespace soribe
