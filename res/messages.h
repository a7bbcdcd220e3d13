// The texts of the program's message boxes, and which of them a game
// situation shows.
#pragma once

namespace soribe {

inline constexpr char kMsgStartOver[] = "最初からやりますか";
inline constexpr char kMsgYouMoveFirst[] = "あなたが先手になりますか。";
inline constexpr char kMsgPlayer1MovesFirst[] = "プレイヤー１が先手になりますか。";

// Each announcement: a full-width "！", then two ASCII spaces.
inline constexpr char kMsgYouWin[] = "あなたの勝ち！  新しくはじめますか";
inline constexpr char kMsgComputerWins[] = "コンピューターの勝ち！  新しくはじめますか";
inline constexpr char kMsgPlayer1Wins[] = "プレイヤー１の勝ち！  新しくはじめますか";
inline constexpr char kMsgPlayer2Wins[] = "プレイヤー２の勝ち！  新しくはじめますか";
inline constexpr char kMsgDraw[] = "ドロー";

inline constexpr char kMsgPleasePass[] = "パスしてください。";
inline constexpr char kMsgComputerPasses[] = "パスします。";

// The one-player options, when the level changed during a game.
inline constexpr char kMsgLevelChanged[] = "難易度が変えられているので最初からやりますか";

// "Set.ini" at start-up.
inline constexpr char kMsgSettingsMissing[] =
    "設定ファイルがなくなっています。設定をデフォルトの値にします。";
inline constexpr char kMsgSettingsDamaged[] = "設定ファイルが壊れています。復旧しておきます。";

// The document commands.
inline constexpr char kMsgOpenFailed[] = "ファイルを開くことができません。";
inline constexpr char kMsgSaveFailed[] = "ファイルを保存することができません。";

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
