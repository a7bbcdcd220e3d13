// The message-box texts as the player reads them, written out here rather
// than taken from the program, so that a changed character fails a test.
#pragma once

namespace soribe::testing::shown {
inline constexpr char kStartOver[] = "最初からやりますか";
inline constexpr char kYouMoveFirst[] = "あなたが先手になりますか。";
inline constexpr char kPlayer1MovesFirst[] = "プレイヤー１が先手になりますか。";
inline constexpr char kYouWin[] = "あなたの勝ち！  新しくはじめますか";
inline constexpr char kComputerWins[] = "コンピューターの勝ち！  新しくはじめますか";
inline constexpr char kPlayer1Wins[] = "プレイヤー１の勝ち！  新しくはじめますか";
inline constexpr char kPlayer2Wins[] = "プレイヤー２の勝ち！  新しくはじめますか";
inline constexpr char kDraw[] = "ドロー";
inline constexpr char kPleasePass[] = "パスしてください。";
inline constexpr char kComputerPasses[] = "パスします。";
inline constexpr char kLevelChanged[] = "難易度が変えられているので最初からやりますか";
inline constexpr char kSettingsMissing[] =
    "設定ファイルがなくなっています。設定をデフォルトの値にします。";
inline constexpr char kSettingsDamaged[] = "設定ファイルが壊れています。復旧しておきます。";
inline constexpr char kSaveFailed[] = "ファイルを保存することができません。";
}  // namespace soribe::testing::shown
