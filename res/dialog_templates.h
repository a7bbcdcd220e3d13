// The templates of the one-player and two-player options dialogs, control by control, in dialog
// units and in template order (which is also the order of the Tab key).
#pragma once

#include "platform/dialog_model.h"
#include "platform/platform.h"
#include "res/translatable.h"

namespace soribe {

inline constexpr int IDD_ONE_PLAYER_OPTIONS = 130;
inline constexpr int IDD_TWO_PLAYER_OPTIONS = 135;

// Control ids.
inline constexpr int IDC_ANIMATION = 1002;
inline constexpr int IDC_HINTS = 1003;
inline constexpr int IDC_PLAYER2_HINT = 1004;
inline constexpr int IDC_PLAYER1_HINT = 1005;
inline constexpr int IDC_SHOW_PROGRESS = 1018;
inline constexpr int IDC_LEVEL1 = 1024;  // the five level buttons have consecutive ids
inline constexpr int IDC_LEVEL2 = 1025;
inline constexpr int IDC_LEVEL3 = 1026;
inline constexpr int IDC_LEVEL4 = 1027;
inline constexpr int IDC_LEVEL5 = 1028;
inline constexpr int IDC_SPIN_PLAYER1 = 1038;
inline constexpr int IDC_SPIN_PLAYER2 = 1039;
inline constexpr int IDC_SPIN_BOARD = 1041;

inline constexpr char kOptionsCaption[] = SORIBE_TR_NOOP("Dialogs", "ﾀﾞｲｱﾛｸﾞ");
inline constexpr char kDialogFontFace[] = "IPAPGothic";
inline constexpr int kDialogFontPoints = 9;
inline constexpr char kOkText[] = SORIBE_TR_NOOP("Dialogs", "OK");
inline constexpr char kCancelText[] = SORIBE_TR_NOOP("Dialogs", "ｷｬﾝｾﾙ");

namespace dialog_templates {

using enum ControlKind;
inline constexpr unsigned kSpin = kUdsHorizontal | kUdsArrowKeys;

inline constexpr ControlTemplate kOnePlayerOptionsControls[] = {
    {IDC_LEVEL1, kRadioButton, SORIBE_TR_NOOP("Dialogs", "弱"), 26, 19, 26, 13, kWsGroup},
    {IDC_LEVEL2, kRadioButton, SORIBE_TR_NOOP("Dialogs", "中"), 58, 19, 26, 13, 0},
    {IDC_LEVEL3, kRadioButton, SORIBE_TR_NOOP("Dialogs", "中強"), 90, 19, 26, 13, 0},
    {IDC_LEVEL4, kRadioButton, SORIBE_TR_NOOP("Dialogs", "強"), 122, 19, 26, 13, 0},
    {IDC_LEVEL5, kRadioButton, SORIBE_TR_NOOP("Dialogs", "最強"), 154, 19, 26, 13, 0},
    {IDC_ANIMATION, kCheckBox, SORIBE_TR_NOOP("Dialogs", "アニメーション"), 15, 53, 57, 10,
     kWsTabStop},
    {IDC_HINTS, kCheckBox, SORIBE_TR_NOOP("Dialogs", "ヒントを表示"), 75, 53, 51, 10, kWsTabStop},
    {IDC_SHOW_PROGRESS, kCheckBox, SORIBE_TR_NOOP("Dialogs", "計算の経過を表示"), 126, 53, 70, 10,
     kWsTabStop},
    {IDC_SPIN_PLAYER1, kUpDown, "", 26, 127, 29, 10, kSpin},
    {IDC_SPIN_PLAYER2, kUpDown, "", 88, 127, 29, 10, kSpin},
    {IDC_SPIN_BOARD, kUpDown, "", 150, 127, 29, 10, kSpin},
    {kOkButtonId, kPushButton, kOkText, 37, 146, 50, 14, kBsDefault | kWsTabStop},
    {kCancelButtonId, kPushButton, kCancelText, 127, 146, 50, 14, kWsTabStop},
    {IDC_STATIC, kGroupBox, SORIBE_TR_NOOP("Dialogs", "ゲームオプション"), 7, 43, 197, 23, 0},
    {IDC_STATIC, kGroupBox, SORIBE_TR_NOOP("Dialogs", "相手の強さ"), 7, 7, 197, 32, 0},
    {IDC_STATIC, kGroupBox, SORIBE_TR_NOOP("Dialogs", "駒の種類"), 7, 67, 197, 74, 0},
    {IDC_STATIC, kStatic, SORIBE_TR_NOOP("Dialogs", "ユーザー"), 26, 79, 28, 8, 0},
    {IDC_STATIC, kStatic, SORIBE_TR_NOOP("Dialogs", "コンピューター"), 86, 79, 43, 8, 0},
    {IDC_STATIC, kStatic, SORIBE_TR_NOOP("Dialogs", "駒を置くところ"), 146, 79, 41, 8, 0},
    {IDC_STATIC, kBlackFrame, "", 19, 87, 170, 38, kSunkenEdge},
};

inline constexpr ControlTemplate kTwoPlayerOptionsControls[] = {
    {IDC_PLAYER1_HINT, kCheckBox, SORIBE_TR_NOOP("Dialogs", "プレイヤー１のヒントを表示"), 21, 28,
     90, 10, kWsTabStop},
    {IDC_PLAYER2_HINT, kCheckBox, SORIBE_TR_NOOP("Dialogs", "プレイヤー２のヒントを表示"), 21, 44,
     92, 10, kWsTabStop},
    {IDC_ANIMATION, kCheckBox, SORIBE_TR_NOOP("Dialogs", "アニメーション"), 21, 63, 57, 10,
     kWsTabStop},
    {IDC_SPIN_PLAYER1, kUpDown, "", 29, 140, 29, 10, kSpin},
    {IDC_SPIN_PLAYER2, kUpDown, "", 91, 140, 29, 10, kSpin},
    {IDC_SPIN_BOARD, kUpDown, "", 153, 140, 29, 10, kSpin},
    {kOkButtonId, kPushButton, kOkText, 33, 155, 50, 14, kBsDefault | kWsTabStop},
    {kCancelButtonId, kPushButton, kCancelText, 128, 157, 50, 14, kWsTabStop},
    {IDC_STATIC, kGroupBox, SORIBE_TR_NOOP("Dialogs", "ゲームオプション"), 7, 7, 196, 71, 0},
    {IDC_STATIC, kGroupBox, SORIBE_TR_NOOP("Dialogs", "駒の種類"), 7, 81, 196, 72, 0},
    {IDC_STATIC, kStatic, SORIBE_TR_NOOP("Dialogs", "プレイヤー１"), 26, 93, 37, 8, 0},
    {IDC_STATIC, kStatic, SORIBE_TR_NOOP("Dialogs", "プレイヤー２"), 86, 93, 37, 8, 0},
    {IDC_STATIC, kStatic, SORIBE_TR_NOOP("Dialogs", "駒を置くところ"), 146, 93, 41, 8, 0},
    {IDC_STATIC, kBlackFrame, "", 19, 101, 172, 38, kSunkenEdge},
    {IDC_STATIC, kGroupBox, SORIBE_TR_NOOP("Dialogs", "ヒント"), 14, 17, 100, 39, 0},
};

}  // namespace dialog_templates

// The one-player options: level, game options, styles.
inline constexpr DialogTemplate kOnePlayerOptionsTemplate = {
    IDD_ONE_PLAYER_OPTIONS,
    kOptionsCaption,
    kDialogFontFace,
    kDialogFontPoints,
    211,
    167,
    dialog_templates::kOnePlayerOptionsControls};

// The two-player options: per-player hints, animation, styles.
inline constexpr DialogTemplate kTwoPlayerOptionsTemplate = {
    IDD_TWO_PLAYER_OPTIONS,
    kOptionsCaption,
    kDialogFontFace,
    kDialogFontPoints,
    211,
    179,
    dialog_templates::kTwoPlayerOptionsControls};

}  // namespace soribe
