/*
 * Builds spoken names by putting a label's translated text into a translated pattern. Steppers and
 * pictures share one lookup by stepper id, so a picture is named after the label nearest its
 * stepper, followed by its own value.
 */
#include "shell/dialog_access.h"

#include <cstdlib>

#include "res/access_strings.h"
#include "res/dialog_templates.h"
#include "res/sprite_sheets.h"
#include "shell/language.h"

namespace soribe {
namespace {

using namespace access_text;

// Twice the centre, so no half unit is lost: x 10 and cx 5 give 25, for 12.5.
constexpr int CentreX(const ControlTemplate& c) { return 2 * c.x + c.cx; }

// The label standing over the stepper: the nearest across.
QString LabelOver(const DialogTemplate& t, int stepperId) {
  const ControlTemplate* stepper = nullptr;
  for (const ControlTemplate& c : t.controls)
    if (c.id == stepperId) stepper = &c;
  if (!stepper) return {};
  // Only the distance across counts, not the height; on a tie the earlier label in the template
  // stays.
  const ControlTemplate* nearest = nullptr;
  for (const ControlTemplate& c : t.controls)
    if (c.kind == ControlKind::kLabel &&
        (!nearest || std::abs(CentreX(c) - CentreX(*stepper)) <
                         std::abs(CentreX(*nearest) - CentreX(*stepper))))
      nearest = &c;
  return nearest ? TrDialog(nearest->text) : QString();
}

}  // namespace

QString StepperName(const DialogTemplate& t, int stepperId) {
  return TrAccess(stepperId == kBoardStepperId ? kBoardStepper : kDiscStepper)
      .arg(LabelOver(t, stepperId));
}

QString ChoiceName(const ControlTemplate& radio) {
  const bool level = radio.id >= kLevel1ButtonId && radio.id <= kLevel5ButtonId;
  return level ? TrAccess(kLevelChoice).arg(TrDialog(radio.text)) : QString();
}

QString PictureValue(const DialogPicture& picture) {
  if (picture.stepperId == kBoardStepperId) return TrAccess(kBoardStyle).arg(picture.style + 1);
  // The style indexes kDiscColours, so one outside the range gives an empty text instead of a read
  // past the table.
  const bool known = picture.style >= 0 && picture.style < kDiscTypes;
  return known ? TrAccess(kDiscColours[picture.style]) : QString();
}

QString PictureName(const DialogTemplate& t, const DialogPicture& picture) {
  const QString label = LabelOver(t, picture.stepperId);
  const char* name = picture.stepperId == kBoardStepperId ? kNamedValue : kDiscPicture;
  return TrAccess(name).arg(label, PictureValue(picture));
}

}  // namespace soribe
