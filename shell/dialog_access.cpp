#include "shell/dialog_access.h"

#include <cstdlib>

#include "res/access_strings.h"
#include "res/dialog_templates.h"
#include "res/sprite_sheets.h"
#include "shell/language.h"

namespace soribe {
namespace {

using namespace access_text;

constexpr int CentreX(const ControlTemplate& c) { return 2 * c.x + c.cx; }

// The label standing over the up-down control: the nearest across.
QString LabelOver(const DialogTemplate& t, int upDownId) {
  const ControlTemplate* upDown = nullptr;
  for (const ControlTemplate& c : t.controls)
    if (c.id == upDownId) upDown = &c;
  if (!upDown) return {};
  const ControlTemplate* nearest = nullptr;
  for (const ControlTemplate& c : t.controls)
    if (c.kind == ControlKind::kStatic &&
        (!nearest ||
         std::abs(CentreX(c) - CentreX(*upDown)) < std::abs(CentreX(*nearest) - CentreX(*upDown))))
      nearest = &c;
  return nearest ? TrDialog(nearest->text) : QString();
}

}  // namespace

QString StepperName(const DialogTemplate& t, int upDownId) {
  return TrAccess(upDownId == IDC_SPIN_BOARD ? kBoardStepper : kDiscStepper)
      .arg(LabelOver(t, upDownId));
}

QString PictureName(const DialogTemplate& t, const DialogPicture& picture) {
  const QString label = LabelOver(t, picture.upDownId);
  if (picture.upDownId == IDC_SPIN_BOARD)
    return TrAccess(kBoardPicture).arg(label).arg(picture.style + 1);
  const bool known = picture.style >= 0 && picture.style < kDiscTypes;
  return TrAccess(kDiscPicture)
      .arg(label, known ? TrAccess(kDiscColours[picture.style]) : QString());
}

}  // namespace soribe
