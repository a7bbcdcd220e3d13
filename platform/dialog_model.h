// A dialog as the game describes it, free of any toolkit: a template of
// controls laid out in dialog units, and the handlers that the toolkit calls
// while the dialog is open. The toolkit builds the controls from the
// template; the dialog moves its values in and out of them, paints pictures
// into its client area and answers the steps of its steppers.
#pragma once

#include <span>
#include <vector>

#include "platform/surface.h"

namespace soribe {

enum class ControlKind {
  kRadioButton,
  kCheckBox,
  kStepper,  // a left and a right arrow that step a value
  kPushButton,
  kGroupBox,
  kLabel,
  kBlackFrame,
};

// Style bits of a control template.
inline constexpr unsigned kFirstInGroup = 1u << 0;      // first control of a group
inline constexpr unsigned kTabStop = 1u << 1;           // reached with Tab
inline constexpr unsigned kDefaultButton = 1u << 2;     // the default push button
inline constexpr unsigned kHorizontalArrows = 1u << 3;  // arrows left and right
inline constexpr unsigned kArrowKeysStep = 1u << 4;     // the arrow keys step too
inline constexpr unsigned kSunkenEdge = 1u << 5;        // sunken client and static edges

// Controls that no code addresses.
inline constexpr int kNoControlId = -1;
// The push buttons that end a dialog: OK keeps what its controls show,
// Cancel drops it.
inline constexpr int kOkButtonId = 1;
inline constexpr int kCancelButtonId = 2;

struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;
  int x, y, cx, cy;  // dialog units
  unsigned style;
};

struct DialogTemplate {
  int id;
  const char* caption;
  const char* fontFace;
  int fontPoints;
  int cx, cy;  // client area, dialog units
  std::span<const ControlTemplate> controls;
};

// Dialog units are fixed fractions of the dialog font's base units, 7 × 12
// pixels for the 9-point IPAPGothic: a quarter of the width, an eighth of
// the height. They are constants rather than measured from the font, so the
// layout, and with it the place of the pictures, is the same everywhere.
inline constexpr int kDialogBaseUnitX = 7;
inline constexpr int kDialogBaseUnitY = 12;

constexpr int DialogUnitsToPixelsX(int x) { return x * kDialogBaseUnitX / 4; }
constexpr int DialogUnitsToPixelsY(int y) { return y * kDialogBaseUnitY / 8; }
// Font sizes at 96 dots per inch: 9 points are 12 pixels.
constexpr int PointsToPixels(int points) { return points * 96 / 72; }

struct PixelRect {
  int x, y, w, h;
  friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

constexpr PixelRect ToPixels(const ControlTemplate& c) {
  return {DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.cx),
          DialogUnitsToPixelsY(c.cy)};
}

// The open dialog's controls, as the toolkit holds them.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  // Whether the check box or radio button is checked.
  virtual bool IsChecked(int id) const = 0;
  virtual void SetChecked(int id, bool checked) = 0;
};

// One exchange between a dialog's members and its controls: into the
// controls when the dialog opens, back out on OK.
struct DialogExchange {
  enum class Direction { kToControls, kFromControls };
  Direction direction;
  DialogControls& controls;
  const DialogTemplate& dialog;
};

// The step a stepper proposes: a positive delta for its left arrow, a
// negative one for its right arrow.
struct StepRequest {
  int stepperId;
  int delta;
};

// A picture the dialog draws, for those who cannot see it: where it is,
// the stepper that steps it and the style it shows (a disc type, or the
// board style for the board's stepper).
struct DialogPicture {
  PixelRect rect;
  int stepperId;
  int style;
  friend bool operator==(const DialogPicture&, const DialogPicture&) = default;
};

class DialogModel {
 public:
  virtual ~DialogModel() = default;

  virtual const DialogTemplate& Template() const = 0;
  // Moves the dialog's values into its controls or back out of them.
  virtual void Exchange(const DialogExchange& exchange) = 0;
  // Draws the dialog's pictures into its client area.
  virtual void OnPaint() {}
  // Where the pictures are drawn, in client pixels; the toolkit lays the
  // template's black frame around it. Empty when the dialog draws none.
  virtual PixelRect PicturePanel() const { return {}; }
  // The pictures as they show now.
  virtual std::vector<DialogPicture> Pictures() const { return {}; }
  // A stepper's arrow is pressed.
  virtual void OnStep(const StepRequest&) {}

  // The client area of the open dialog, in pixels; the toolkit attaches it
  // while the dialog is open and shows every change at once.
  void AttachWindow(Surface* window) { window_ = window; }

 protected:
  Surface& Window() { return *window_; }

 private:
  Surface* window_ = nullptr;
};

}  // namespace soribe
