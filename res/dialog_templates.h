// The templates of the one-player and two-player options dialogs, control by control, in dialog
// units and in template order (which is also the order of the Tab key).
#pragma once

#include "platform/dialog_model.h"
#include "platform/platform.h"
#include "res/translatable.h"

namespace soribe {

// The dialog ids stand on either side of the sprite sheets' 131 to 134 in res/sprite_sheets.h, so
// dialogs and sheets share no number.
inline constexpr int kOnePlayerOptionsDialogId = 130;
inline constexpr int kTwoPlayerOptionsDialogId = 135;

// Control ids.
inline constexpr int kAnimationCheckBoxId = 1002;
inline constexpr int kHintsCheckBoxId = 1003;
// The ids run against the players' order, player 2 before player 1, so an id cannot be computed
// from a player's number.
inline constexpr int kPlayer2HintCheckBoxId = 1004;
inline constexpr int kPlayer1HintCheckBoxId = 1005;
inline constexpr int kShowProgressCheckBoxId = 1018;
// Counting from 0, button n has the id kLevel1ButtonId + n: 1026 is n = 2, "中強".
inline constexpr int kLevel1ButtonId = 1024;  // the five level buttons have consecutive ids
inline constexpr int kLevel2ButtonId = 1025;
inline constexpr int kLevel3ButtonId = 1026;
inline constexpr int kLevel4ButtonId = 1027;
inline constexpr int kLevel5ButtonId = 1028;
// Both templates use the same three stepper ids, so an id alone does not tell which dialog a
// stepper belongs to.
inline constexpr int kPlayer1StepperId = 1038;
inline constexpr int kPlayer2StepperId = 1039;
inline constexpr int kBoardStepperId = 1041;

// The half-width katakana belong to the text: the catalogues find a text by its characters, so a
// full-width spelling here would need its catalogue entry changed too.
inline constexpr char kOptionsCaption[] = SORIBE_TR_NOOP("Dialogs", "ﾀﾞｲｱﾛｸﾞ");
inline constexpr char kDialogFontFace[] = "IPAPGothic";
// At 96 dots per inch this is 9 * 96 / 72 = 12 pixels, the kFontPixelSize of res/shell_strings.h.
inline constexpr int kDialogFontPoints = 9;
// Both dialogs take their button texts from these two constants, so each is marked once in the
// "Dialogs" context. The message boxes' "OK" is a separate entry under "Shell".
inline constexpr char kOkText[] = SORIBE_TR_NOOP("Dialogs", "OK");
inline constexpr char kCancelText[] = SORIBE_TR_NOOP("Dialogs", "ｷｬﾝｾﾙ");

namespace dialog_templates {

using enum ControlKind;
inline constexpr unsigned kStepperStyle = kHorizontalArrows | kArrowKeysStep;

// The five level buttons come first and in a row, with kFirstInGroup on the first alone, so they
// form one group; another control put between them would break up the run. They start 32 units
// apart, from x = 26 to 154. The frames and labels follow the controls and carry kNoControlId, as
// no code needs to address them. The steppers at y = 127 stand just below the black frame, which
// ends at 87 + 38 = 125, so the two have to move together.
inline constexpr ControlTemplate kOnePlayerOptionsControls[] = {
    {kLevel1ButtonId, kRadioButton, SORIBE_TR_NOOP("Dialogs", "弱"), 26, 19, 26, 13, kFirstInGroup},
    {kLevel2ButtonId, kRadioButton, SORIBE_TR_NOOP("Dialogs", "中"), 58, 19, 26, 13, 0},
    {kLevel3ButtonId, kRadioButton, SORIBE_TR_NOOP("Dialogs", "中強"), 90, 19, 26, 13, 0},
    {kLevel4ButtonId, kRadioButton, SORIBE_TR_NOOP("Dialogs", "強"), 122, 19, 26, 13, 0},
    {kLevel5ButtonId, kRadioButton, SORIBE_TR_NOOP("Dialogs", "最強"), 154, 19, 26, 13, 0},
    {kAnimationCheckBoxId, kCheckBox, SORIBE_TR_NOOP("Dialogs", "アニメーション"), 15, 53, 57, 10,
     kTabStop},
    {kHintsCheckBoxId, kCheckBox, SORIBE_TR_NOOP("Dialogs", "ヒントを表示"), 75, 53, 51, 10,
     kTabStop},
    {kShowProgressCheckBoxId, kCheckBox, SORIBE_TR_NOOP("Dialogs", "計算の経過を表示"), 126, 53, 70,
     10, kTabStop},
    {kPlayer1StepperId, kStepper, "", 26, 127, 29, 10, kStepperStyle},
    {kPlayer2StepperId, kStepper, "", 88, 127, 29, 10, kStepperStyle},
    {kBoardStepperId, kStepper, "", 150, 127, 29, 10, kStepperStyle},
    {kOkButtonId, kPushButton, kOkText, 37, 146, 50, 14, kDefaultButton | kTabStop},
    {kCancelButtonId, kPushButton, kCancelText, 127, 146, 50, 14, kTabStop},
    {kNoControlId, kGroupBox, SORIBE_TR_NOOP("Dialogs", "ゲームオプション"), 7, 43, 197, 23, 0},
    {kNoControlId, kGroupBox, SORIBE_TR_NOOP("Dialogs", "相手の強さ"), 7, 7, 197, 32, 0},
    {kNoControlId, kGroupBox, SORIBE_TR_NOOP("Dialogs", "駒の種類"), 7, 67, 197, 74, 0},
    {kNoControlId, kLabel, SORIBE_TR_NOOP("Dialogs", "ユーザー"), 26, 79, 28, 8, 0},
    {kNoControlId, kLabel, SORIBE_TR_NOOP("Dialogs", "コンピューター"), 86, 79, 43, 8, 0},
    {kNoControlId, kLabel, SORIBE_TR_NOOP("Dialogs", "駒を置くところ"), 146, 79, 41, 8, 0},
    {kNoControlId, kBlackFrame, "", 19, 87, 170, 38, kSunkenEdge},
};

// The "ヒント" box, last in the list, lies inside "ゲームオプション": it spans y = 17 to 56 and encloses both
// hint check boxes, while the animation box at y = 63 stands below it but still within the outer
// box, which ends at 78. A taller hint box would run into the animation box.
inline constexpr ControlTemplate kTwoPlayerOptionsControls[] = {
    {kPlayer1HintCheckBoxId, kCheckBox, SORIBE_TR_NOOP("Dialogs", "プレイヤー１のヒントを表示"), 21,
     28, 90, 10, kTabStop},
    {kPlayer2HintCheckBoxId, kCheckBox, SORIBE_TR_NOOP("Dialogs", "プレイヤー２のヒントを表示"), 21,
     44, 92, 10, kTabStop},
    {kAnimationCheckBoxId, kCheckBox, SORIBE_TR_NOOP("Dialogs", "アニメーション"), 21, 63, 57, 10,
     kTabStop},
    {kPlayer1StepperId, kStepper, "", 29, 140, 29, 10, kStepperStyle},
    {kPlayer2StepperId, kStepper, "", 91, 140, 29, 10, kStepperStyle},
    {kBoardStepperId, kStepper, "", 153, 140, 29, 10, kStepperStyle},
    {kOkButtonId, kPushButton, kOkText, 33, 155, 50, 14, kDefaultButton | kTabStop},
    {kCancelButtonId, kPushButton, kCancelText, 128, 157, 50, 14, kTabStop},
    {kNoControlId, kGroupBox, SORIBE_TR_NOOP("Dialogs", "ゲームオプション"), 7, 7, 196, 71, 0},
    {kNoControlId, kGroupBox, SORIBE_TR_NOOP("Dialogs", "駒の種類"), 7, 81, 196, 72, 0},
    {kNoControlId, kLabel, SORIBE_TR_NOOP("Dialogs", "プレイヤー１"), 26, 93, 37, 8, 0},
    {kNoControlId, kLabel, SORIBE_TR_NOOP("Dialogs", "プレイヤー２"), 86, 93, 37, 8, 0},
    {kNoControlId, kLabel, SORIBE_TR_NOOP("Dialogs", "駒を置くところ"), 146, 93, 41, 8, 0},
    {kNoControlId, kBlackFrame, "", 19, 101, 172, 38, kSunkenEdge},
    {kNoControlId, kGroupBox, SORIBE_TR_NOOP("Dialogs", "ヒント"), 14, 17, 100, 39, 0},
};

}  // namespace dialog_templates

// The one-player options: level, game options, styles.
inline constexpr DialogTemplate kOnePlayerOptionsTemplate = {
    kOnePlayerOptionsDialogId,
    kOptionsCaption,
    kDialogFontFace,
    kDialogFontPoints,
    211,
    167,
    dialog_templates::kOnePlayerOptionsControls};

// The two-player options: per-player hints, animation, styles.
inline constexpr DialogTemplate kTwoPlayerOptionsTemplate = {
    kTwoPlayerOptionsDialogId,
    kOptionsCaption,
    kDialogFontFace,
    kDialogFontPoints,
    211,
    179,
    dialog_templates::kTwoPlayerOptionsControls};

}  // namespace soribe
