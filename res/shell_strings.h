// The shell's own texts: application title, document title, menu, message
// box buttons and about box, and the font the whole program shows them in.
#pragma once

namespace soribe::shell_text {

inline constexpr char kAppTitle[] = "ソリベ";
inline constexpr char kUntitled[] = "無題";
// Between application and document title in the window caption.
inline constexpr char kTitleSeparator[] = " - ";

inline constexpr char kFontFamily[] = "IPAPGothic";
inline constexpr int kFontPixelSize = 12;  // 9 points

// Message-box buttons; '&' marks the Alt shortcut letter.
inline constexpr char kYesButton[] = "はい(&Y)";
inline constexpr char kNoButton[] = "いいえ(&N)";
inline constexpr char kOkButton[] = "OK";

// The main window's menu.
inline constexpr char kMenuGame[] = "ゲーム";
inline constexpr char kMenuOnePlayer[] = "一人プレイ";
inline constexpr char kMenuTwoPlayer[] = "二人プレイ";
inline constexpr char kMenuStart[] = "スタート";
inline constexpr char kMenuOnePlayerOptions[] = "一人プレイのオプション";
inline constexpr char kMenuTwoPlayerOptions[] = "二人プレイのオプション";
inline constexpr char kMenuExit[] = "終了";
inline constexpr char kMenuHelp[] = "ﾍﾙﾌﾟ";
inline constexpr char kMenuAbout[] = "ソリベ のﾊﾞｰｼﾞｮﾝ情報";

// The about box.
inline constexpr char kAboutCaption[] = "ソリベのﾊﾞｰｼﾞｮﾝ情報";
inline constexpr char kAboutVersion[] = "ソリベ Version 1.0";

// The document commands' file dialogs.
inline constexpr char kOpenDialogTitle[] = "開く";
inline constexpr char kSaveDialogTitle[] = "名前を付けて保存";

}  // namespace soribe::shell_text
