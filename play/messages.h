// The texts of the turn driver's and the start commands' message boxes.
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
