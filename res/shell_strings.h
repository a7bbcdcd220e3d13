// The shell's own texts: application title, document title, menu, message
// box buttons and about box, and the font the whole program shows them in.
#pragma once

#include "res/translatable.h"

namespace soribe::shell_text {

inline constexpr char kAppTitle[] = SORIBE_TR_NOOP("Shell", "ソリベ");
inline constexpr char kUntitled[] = SORIBE_TR_NOOP("Shell", "無題");
// Between application and document title in the window caption.
inline constexpr char kTitleSeparator[] = " - ";

inline constexpr char kFontFamily[] = "IPAPGothic";
inline constexpr int kFontPixelSize = 12;  // 9 points

// Message-box buttons; '&' marks the Alt shortcut letter.
inline constexpr char kYesButton[] = SORIBE_TR_NOOP("Shell", "はい(&Y)");
inline constexpr char kNoButton[] = SORIBE_TR_NOOP("Shell", "いいえ(&N)");
inline constexpr char kOkButton[] = SORIBE_TR_NOOP("Shell", "OK");

// The main window's menu.
inline constexpr char kMenuGame[] = SORIBE_TR_NOOP("Shell", "ゲーム");
inline constexpr char kMenuOnePlayer[] = SORIBE_TR_NOOP("Shell", "一人プレイ");
inline constexpr char kMenuTwoPlayer[] = SORIBE_TR_NOOP("Shell", "二人プレイ");
inline constexpr char kMenuStart[] = SORIBE_TR_NOOP("Shell", "スタート");
inline constexpr char kMenuOnePlayerOptions[] = SORIBE_TR_NOOP("Shell", "一人プレイのオプション");
inline constexpr char kMenuTwoPlayerOptions[] = SORIBE_TR_NOOP("Shell", "二人プレイのオプション");
inline constexpr char kMenuExit[] = SORIBE_TR_NOOP("Shell", "終了");
// The document commands under ゲーム, and the menu of moves.
inline constexpr char kMenuNew[] = SORIBE_TR_NOOP("Shell", "新しいゲーム");
inline constexpr char kMenuOpen[] = SORIBE_TR_NOOP("Shell", "開く…");
inline constexpr char kMenuSave[] = SORIBE_TR_NOOP("Shell", "保存");
inline constexpr char kMenuSaveAs[] = SORIBE_TR_NOOP("Shell", "名前を付けて保存…");
inline constexpr char kMenuMove[] = SORIBE_TR_NOOP("Shell", "手");
inline constexpr char kMenuUndo[] = SORIBE_TR_NOOP("Shell", "元に戻す");
inline constexpr char kMenuRedo[] = SORIBE_TR_NOOP("Shell", "やり直し");
inline constexpr char kMenuHelp[] = SORIBE_TR_NOOP("Shell", "ﾍﾙﾌﾟ");
inline constexpr char kMenuAbout[] = SORIBE_TR_NOOP("Shell", "ソリベ のﾊﾞｰｼﾞｮﾝ情報");

// The about box.
inline constexpr char kAboutCaption[] = SORIBE_TR_NOOP("Shell", "ソリベのﾊﾞｰｼﾞｮﾝ情報");
inline constexpr char kAboutVersion[] = SORIBE_TR_NOOP("Shell", "ソリベ Version 1.0");

// Before a game with unsaved moves is closed, replaced or left for another.
inline constexpr char kSaveQuestion[] = SORIBE_TR_NOOP("Shell", "「%1」の変更を保存しますか？");
inline constexpr char kSaveButton[] = SORIBE_TR_NOOP("Shell", "保存(&S)");
inline constexpr char kDiscardButton[] = SORIBE_TR_NOOP("Shell", "保存しない(&D)");
inline constexpr char kCancelButton[] = SORIBE_TR_NOOP("Shell", "キャンセル");

// The document commands' file dialogs.
inline constexpr char kOpenDialogTitle[] = SORIBE_TR_NOOP("Shell", "開く");
inline constexpr char kSaveDialogTitle[] = SORIBE_TR_NOOP("Shell", "名前を付けて保存");

}  // namespace soribe::shell_text
