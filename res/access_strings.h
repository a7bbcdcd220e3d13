// The texts that keyboard and screen-reader users meet: the board's cells
// and state as a screen reader reads them, the names of the options
// dialogs' pictures and steppers, and the menu's key for ending the
// program. The shell translates them where it shows them.
#pragma once

namespace soribe::access_text {

// The board as a table of cells; a cell's name is its place, then what
// lies on it: "D3 プレイヤー１".
inline constexpr char kBoard[] = "盤";
inline constexpr char kCellName[] = "%1 %2";
inline constexpr char kEmptyCell[] = "空き";
inline constexpr char kLegalMove[] = "置けます";
inline constexpr char kPlayCell[] = "置く";

// Who the sides are, as the game's messages call them.
inline constexpr char kYou[] = "あなた";
inline constexpr char kComputer[] = "コンピューター";
inline constexpr char kPlayer1[] = "プレイヤー１";
inline constexpr char kPlayer2[] = "プレイヤー２";

// The state of the game: the counts, then whose turn it is or the result.
inline constexpr char kNoGame[] = "ゲームは始まっていません";
inline constexpr char kCounts[] = "%1 %2、%3 %4。";
inline constexpr char kToMove[] = "%1の番です";
inline constexpr char kWins[] = "%1の勝ち";
inline constexpr char kDraw[] = "ドロー";

// The options dialogs' pictures and steppers, named after the label above
// them: what they show and what they change.
inline constexpr char kDiscPicture[] = "%1の駒：%2";
inline constexpr char kBoardPicture[] = "%1：スタイル %2";
inline constexpr char kDiscStepper[] = "%1の駒の色";
inline constexpr char kBoardStepper[] = "%1のスタイル";
inline constexpr char kStepButton[] = "%1 %2";
inline constexpr char kStepOn[] = "次へ";
inline constexpr char kStepBack[] = "前へ";
inline constexpr char kDiscColours[4][4] = {"青", "赤", "黄", "緑"};

}  // namespace soribe::access_text
