// The shell's own texts: application title, document title, menu, message
// box buttons and about box, and the font the whole program shows them in.
#pragma once

#include "res/translatable.h"

namespace soribe::shell_text {

inline constexpr char kAppTitle[] = SORIBE_TR_NOOP("Shell", "ソリベ");
inline constexpr char kUntitled[] = SORIBE_TR_NOOP("Shell", "無題");
// Between application and document title in the window caption.
inline constexpr char kTitleSeparator[] = " - ";
// After the document's title once its game is decided: the result.
inline constexpr char kTitleResult[] = SORIBE_TR_NOOP("Shell", "（%1）");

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
inline constexpr char kMenuHint[] = SORIBE_TR_NOOP("Shell", "ヒント");
inline constexpr char kMenuShowLastMove[] = SORIBE_TR_NOOP("Shell", "最後の手を表示");
// The screen reader hears the counts after every move, not only on S.
inline constexpr char kMenuDetailedSpeech[] = SORIBE_TR_NOOP("Shell", "詳しく読み上げる");
inline constexpr char kMenuHelp[] = SORIBE_TR_NOOP("Shell", "ﾍﾙﾌﾟ");
inline constexpr char kMenuAbout[] = SORIBE_TR_NOOP("Shell", "ソリベ のﾊﾞｰｼﾞｮﾝ情報");
inline constexpr char kMenuKeys[] = SORIBE_TR_NOOP("Shell", "キー操作の一覧");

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
// Saved games end in ".soribe", the type the desktop knows them by.
inline constexpr char kSavedGameSuffix[] = "soribe";
inline constexpr char kSavedGamesFilter[] = SORIBE_TR_NOOP("Shell", "ソリベの棋譜 (*.soribe)");
inline constexpr char kAllFilesFilter[] = SORIBE_TR_NOOP("Shell", "すべてのファイル (*)");
// The name a game not saved yet is offered: the day and the mode, as the
// menu names it.
inline constexpr char kSuggestedName[] = SORIBE_TR_NOOP("Shell", "ソリベ %1 %2");

// The page of keys under ヘルプ, named as its menu item: the keys, where
// they act, what they do.
inline constexpr const char* kKeysHeader[3] = {
    SORIBE_TR_NOOP("Shell", "キー"),
    SORIBE_TR_NOOP("Shell", "場所"),
    SORIBE_TR_NOOP("Shell", "働き"),
};
struct KeyRow {
  const char* keys;
  const char* where;
  const char* what;
};
inline constexpr KeyRow kKeyRows[] = {
    {"← → ↑ ↓", SORIBE_TR_NOOP("Shell", "盤"),
     SORIBE_TR_NOOP("Shell", "カーソルを１マス動かします。端で止まります")},
    {"Home, End", SORIBE_TR_NOOP("Shell", "盤"),
     SORIBE_TR_NOOP("Shell", "カーソルの行の最初か最後のマスへ")},
    {"Return, Space", SORIBE_TR_NOOP("Shell", "盤"),
     SORIBE_TR_NOOP("Shell", "カーソルのマスに置きます。クリックと同じです")},
    {"Tab, Shift+Tab", SORIBE_TR_NOOP("Shell", "盤"),
     SORIBE_TR_NOOP("Shell", "置けるマスの次へ、前へ")},
    {"A–H, 1–8", SORIBE_TR_NOOP("Shell", "盤"),
     SORIBE_TR_NOOP("Shell", "列の文字と行の数字でそのマスへ（E3 など）")},
    {"L", SORIBE_TR_NOOP("Shell", "盤"), SORIBE_TR_NOOP("Shell", "置けるマスを読み上げます")},
    {"S", SORIBE_TR_NOOP("Shell", "盤"),
     SORIBE_TR_NOOP("Shell", "石の数とどちらの番かを読み上げます")},
    {"M", SORIBE_TR_NOOP("Shell", "盤"),
     SORIBE_TR_NOOP("Shell", "最後の手とそれへの応手を読み上げます")},
    {"R, V", SORIBE_TR_NOOP("Shell", "盤"),
     SORIBE_TR_NOOP("Shell", "カーソルの行、列を読み上げます")},
    {"Ctrl+Z, Alt+Backspace", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell",
                    "最後の手を戻します。一人プレイではあなたの手とその後のコンピューターの手")},
    {"Ctrl+Shift+Z, Ctrl+Y", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell", "戻した手をもう一度指します")},
    {"H", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell", "ヒント：コンピューターならどこに置くかを２秒間示します")},
    {"Ctrl+N", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell", "いまのモードで新しいゲームをはじめます")},
    {"Ctrl+O", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell", "保存したゲームを開いて続けます")},
    {"Ctrl+S", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell", "ゲームを保存します。はじめは名前を聞きます")},
    {"Ctrl+Shift+S", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell", "名前を付けて保存します")},
    {"F10", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell", "最初のメニューを開きます。← →でほかのメニュー、Escで盤に戻ります")},
    {"Y, N, Return", SORIBE_TR_NOOP("Shell", "質問"),
     SORIBE_TR_NOOP("Shell", "はい、いいえ、はいで答えます。Escは質問をもう一度読み上げます")},
    {"F1", SORIBE_TR_NOOP("Shell", "ウィンドウ"), SORIBE_TR_NOOP("Shell", "この一覧を開きます")},
    {"Ctrl+Q", SORIBE_TR_NOOP("Shell", "ウィンドウ"),
     SORIBE_TR_NOOP("Shell", "終了します。保存していない手があれば先に聞きます")},
    {"Tab, Shift+Tab", SORIBE_TR_NOOP("Shell", "オプション"),
     SORIBE_TR_NOOP("Shell", "次のコントロールへ、前のコントロールへ")},
    {"← →", SORIBE_TR_NOOP("Shell", "強さ"), SORIBE_TR_NOOP("Shell", "次の強さ、前の強さ")},
    {"Space, ← →", SORIBE_TR_NOOP("Shell", "色とスタイルの矢印"),
     SORIBE_TR_NOOP("Shell", "色やスタイルを変えます")},
};

}  // namespace soribe::shell_text
