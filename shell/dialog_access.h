// Names for what the options dialogs show without words: each style picture
// says what it shows, each stepper what it changes, both after the label
// above them ("ユーザーの駒：青", "ユーザーの駒の色").
#pragma once

#include <QString>

#include "platform/dialog_model.h"

namespace soribe {

QString StepperName(const DialogTemplate& t, int stepperId);
// A radio button's name when its text needs its group's to be understood
// ("強さ 4"); empty when the text says enough by itself.
QString ChoiceName(const ControlTemplate& radio);
QString PictureName(const DialogTemplate& t, const DialogPicture& picture);
// What a picture shows, in a word: its colour or its style.
QString PictureValue(const DialogPicture& picture);

}  // namespace soribe
