// The texts of the program's message boxes, and which of them a game
// situation shows.
#pragma once

#include <string_view>

#include "game/game_record.h"
#include "res/translatable.h"

namespace soribe {

inline constexpr char kMsgStartOver[] = SORIBE_TR_NOOP("Messages", "最初からやりますか");
inline constexpr char kMsgYouMoveFirst[] = SORIBE_TR_NOOP("Messages", "あなたが先手になりますか。");
inline constexpr char kMsgPlayer1MovesFirst[] =
    SORIBE_TR_NOOP("Messages", "プレイヤー１が先手になりますか。");

// Each announcement: a full-width "！", then two ASCII spaces.
inline constexpr char kMsgYouWin[] =
    SORIBE_TR_NOOP("Messages", "あなたの勝ち！  新しくはじめますか");
inline constexpr char kMsgComputerWins[] =
    SORIBE_TR_NOOP("Messages", "コンピューターの勝ち！  新しくはじめますか");
inline constexpr char kMsgPlayer1Wins[] =
    SORIBE_TR_NOOP("Messages", "プレイヤー１の勝ち！  新しくはじめますか");
inline constexpr char kMsgPlayer2Wins[] =
    SORIBE_TR_NOOP("Messages", "プレイヤー２の勝ち！  新しくはじめますか");
inline constexpr char kMsgDraw[] = SORIBE_TR_NOOP("Messages", "ドロー");

inline constexpr char kMsgPleasePass[] = SORIBE_TR_NOOP("Messages", "パスしてください。");
inline constexpr char kMsgComputerPasses[] = SORIBE_TR_NOOP("Messages", "パスします。");

// The one-player options, when the level changed during a game.
inline constexpr char kMsgLevelChanged[] =
    SORIBE_TR_NOOP("Messages", "難易度が変えられているので最初からやりますか");

// "Set.ini" at start-up.
inline constexpr char kMsgSettingsMissing[] =
    SORIBE_TR_NOOP("Messages", "設定ファイルがなくなっています。設定をデフォルトの値にします。");
inline constexpr char kMsgSettingsDamaged[] =
    SORIBE_TR_NOOP("Messages", "設定ファイルが壊れています。復旧しておきます。");

// The document commands.
inline constexpr char kMsgOpenFailed[] =
    SORIBE_TR_NOOP("Messages", "ファイルを開くことができません。");
inline constexpr char kMsgSaveFailed[] =
    SORIBE_TR_NOOP("Messages", "ファイルを保存することができません。");
// The same, with the reason the system gave.
inline constexpr char kMsgSaveFailedReadOnly[] = SORIBE_TR_NOOP(
    "Messages", "ファイルを保存することができません。\nファイルかディスクが読み取り専用です。");
inline constexpr char kMsgSaveFailedNotAFile[] = SORIBE_TR_NOOP(
    "Messages",
    "ファイルを保存することができません。\nその名前はファイルではなくフォルダーなどのものです。");
inline constexpr char kMsgSaveFailedDenied[] = SORIBE_TR_NOOP(
    "Messages", "ファイルを保存することができません。\nこのフォルダーに書き込む権限がありません。");
inline constexpr char kMsgSaveFailedNoFolder[] =
    SORIBE_TR_NOOP("Messages", "ファイルを保存することができません。\nフォルダーがありません。");
inline constexpr char kMsgSaveFailedDiskFull[] =
    SORIBE_TR_NOOP("Messages", "ファイルを保存することができません。\nディスクがいっぱいです。");

// A saved game that cannot be opened: the record reader's reasons, marked
// here for the catalogues (the reader below res/ knows no translation), and
// a move that the rules do not allow.
inline constexpr char kMsgRecordTooLarge[] =
    SORIBE_TR_NOOP("Messages", "棋譜にしては大きすぎるファイルです。");
inline constexpr char kMsgRecordNotText[] =
    SORIBE_TR_NOOP("Messages", "テキストファイルではありません。");
inline constexpr char kMsgRecordEmpty[] = SORIBE_TR_NOOP("Messages", "棋譜が書かれていません。");
inline constexpr char kMsgRecordUnreadable[] =
    SORIBE_TR_NOOP("Messages", "棋譜として読めないところがあります。");
inline constexpr char kMsgRecordOffBoard[] =
    SORIBE_TR_NOOP("Messages", "盤にないマスが書かれています。");
inline constexpr char kMsgRecordTooLong[] =
    SORIBE_TR_NOOP("Messages", "手数が６０を超えています。");
inline constexpr char kMsgRecordBadSetting[] =
    SORIBE_TR_NOOP("Messages", "棋譜の設定が正しくありません。");
inline constexpr char kMsgRecordIllegalMove[] =
    SORIBE_TR_NOOP("Messages", "棋譜に打てない手があります。");

// The catalogues find a text by its characters: the reader's must be the
// ones marked.
static_assert(std::string_view(kMsgRecordTooLarge) == kRecordTooLarge);
static_assert(std::string_view(kMsgRecordNotText) == kRecordNotText);
static_assert(std::string_view(kMsgRecordEmpty) == kRecordEmpty);
static_assert(std::string_view(kMsgRecordUnreadable) == kRecordUnreadable);
static_assert(std::string_view(kMsgRecordOffBoard) == kRecordOffBoard);
static_assert(std::string_view(kMsgRecordTooLong) == kRecordTooLong);
static_assert(std::string_view(kMsgRecordBadSetting) == kRecordBadSetting);

inline const char* FirstMoveQuestion(bool twoPlayer) {
  return twoPlayer ? kMsgPlayer1MovesFirst : kMsgYouMoveFirst;
}

inline const char* WinAnnouncement(bool twoPlayer, int winner) {
  if (twoPlayer) return winner == 1 ? kMsgPlayer1Wins : kMsgPlayer2Wins;
  return winner == 1 ? kMsgYouWin : kMsgComputerWins;
}

inline const char* PassMessage(bool twoPlayer, int player) {
  return twoPlayer || player == 1 ? kMsgPleasePass : kMsgComputerPasses;
}

}  // namespace soribe
