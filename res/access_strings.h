// The texts that keyboard and screen-reader users meet: the board's cells
// and state as a screen reader reads them, and the names of the options
// dialogs' pictures and steppers. The shell translates them where it shows
// them.
#pragma once

#include "res/translatable.h"

namespace soribe::access_text {

// The board as a table of cells; a cell's name is its place, then what
// lies on it: "D3 プレイヤー１".
inline constexpr char kBoard[] = SORIBE_TR_NOOP("Access", "盤");
inline constexpr char kCellName[] = SORIBE_TR_NOOP("Access", "%1 %2");
inline constexpr char kEmptyCell[] = SORIBE_TR_NOOP("Access", "空き");
inline constexpr char kLegalMove[] = SORIBE_TR_NOOP("Access", "置けます");
inline constexpr char kPlayCell[] = SORIBE_TR_NOOP("Access", "置く");

// Who the sides are, as the game's messages call them.
inline constexpr char kYou[] = SORIBE_TR_NOOP("Access", "あなた");
inline constexpr char kComputer[] = SORIBE_TR_NOOP("Access", "コンピューター");
inline constexpr char kPlayer1Name[] = SORIBE_TR_NOOP("Access", "プレイヤー１");
inline constexpr char kPlayer2Name[] = SORIBE_TR_NOOP("Access", "プレイヤー２");

// The state of the game: the counts, then whose turn it is or the result,
// joined by kStatus.
inline constexpr char kNoGame[] = SORIBE_TR_NOOP("Access", "ゲームは始まっていません");
inline constexpr char kCounts[] = SORIBE_TR_NOOP("Access", "%1：%2、%3：%4。");
inline constexpr char kToMove[] = SORIBE_TR_NOOP("Access", "%1の番です");
inline constexpr char kWins[] = SORIBE_TR_NOOP("Access", "%1の勝ち");
inline constexpr char kDraw[] = SORIBE_TR_NOOP("Access", "ドロー");
inline constexpr char kStatus[] = SORIBE_TR_NOOP("Access", "%1%2");
// The result with the winner's count first, as the window's title shows it.
inline constexpr char kFinalScore[] = SORIBE_TR_NOOP("Access", "%1 %2対%3");
// The move the computer suggests, said alone.
inline constexpr char kSuggested[] = SORIBE_TR_NOOP("Access", "ヒント：%1");
// The last move's cell: its name, then this.
inline constexpr char kLastMoveCell[] = SORIBE_TR_NOOP("Access", "%1 最後の手");

// What is said after a move, a pass or the end, and on Return or Space
// where no disc can go: the news, then whose turn it is as a sentence of
// its own, then the counts.
inline constexpr char kMoved[] = SORIBE_TR_NOOP("Access", "%1 %2、%3枚返しました。");
inline constexpr char kPassed[] = SORIBE_TR_NOOP("Access", "%1はパスです。");
// Where undo or redo went: the start, or the board after so many moves.
inline constexpr char kStartPosition[] = SORIBE_TR_NOOP("Access", "最初の局面です。");
inline constexpr char kPositionAfter[] = SORIBE_TR_NOOP("Access", "%1手目の局面です。");
// The moves undo took back or redo played again, in the order they were
// played, each as its side and its cell; the last turn of a game opened.
inline constexpr char kUndoneMoves[] = SORIBE_TR_NOOP("Access", "戻した手：%1。");
inline constexpr char kRedoneMoves[] = SORIBE_TR_NOOP("Access", "やり直した手：%1。");
inline constexpr char kLastMoves[] = SORIBE_TR_NOOP("Access", "最後の手：%1。");
inline constexpr char kPlayedMove[] = SORIBE_TR_NOOP("Access", "%1 %2");
inline constexpr char kSentence[] = SORIBE_TR_NOOP("Access", "%1。");
inline constexpr char kNews[] = SORIBE_TR_NOOP("Access", "%1%2%3");
inline constexpr char kCannotPlace[] = SORIBE_TR_NOOP("Access", "ここには置けません");
// A human's own pass, which English says without the third person.
inline constexpr char kYouPass[] = SORIBE_TR_NOOP("Access", "あなたはパスです。");

// What the board's reading keys say: the legal cells (L), a row (R) or a
// column (V) as runs of the same content, "空き2つ、あなた3つ".
inline constexpr char kLegalCells[] = SORIBE_TR_NOOP("Access", "置ける所：%1");
inline constexpr char kNoLegalCells[] = SORIBE_TR_NOOP("Access", "置ける所はありません");
inline constexpr char kListSeparator[] = SORIBE_TR_NOOP("Access", "、");
inline constexpr char kRowSummary[] = SORIBE_TR_NOOP("Access", "%1行目：%2");
inline constexpr char kColumnSummary[] = SORIBE_TR_NOOP("Access", "%1列：%2");
inline constexpr char kRun[] = SORIBE_TR_NOOP("Access", "%1%2つ");
// The last move and the replies to it (M), each as a move is announced.
inline constexpr char kNoMovesYet[] = SORIBE_TR_NOOP("Access", "まだ手がありません");

// What the window's commands say where a sighted player sees the result.
inline constexpr char kSaved[] = SORIBE_TR_NOOP("Access", "保存しました：%1");
inline constexpr char kNothingToUndo[] = SORIBE_TR_NOOP("Access", "元に戻す手がありません");
inline constexpr char kNothingToRedo[] = SORIBE_TR_NOOP("Access", "やり直す手がありません");

// The options dialogs' pictures and steppers, named after the label above
// them: what they show and what they change.
inline constexpr char kDiscPicture[] = SORIBE_TR_NOOP("Access", "%1の駒：%2");
inline constexpr char kDiscStepper[] = SORIBE_TR_NOOP("Access", "%1の駒の色");
inline constexpr char kBoardStepper[] = SORIBE_TR_NOOP("Access", "%1のスタイル");
// A level button with the group it belongs to, its own text alone being
// just a word or a number.
inline constexpr char kLevelChoice[] = SORIBE_TR_NOOP("Access", "強さ %1");
inline constexpr char kStepButton[] = SORIBE_TR_NOOP("Access", "%1 %2");
// A thing and what it shows: the board's picture, and an arrow with what
// its stepper shows, so that a screen reader speaks the new value when a
// step renames the focused arrow.
inline constexpr char kNamedValue[] = SORIBE_TR_NOOP("Access", "%1：%2");
inline constexpr char kBoardStyle[] = SORIBE_TR_NOOP("Access", "スタイル %1");
inline constexpr char kStepOn[] = SORIBE_TR_NOOP("Access", "次へ");
inline constexpr char kStepBack[] = SORIBE_TR_NOOP("Access", "前へ");
inline constexpr char kDiscColours[4][4] = {
    SORIBE_TR_NOOP("Access", "青"),
    SORIBE_TR_NOOP("Access", "赤"),
    SORIBE_TR_NOOP("Access", "黄"),
    SORIBE_TR_NOOP("Access", "緑"),
};

}  // namespace soribe::access_text
