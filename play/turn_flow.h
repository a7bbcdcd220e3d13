// The turn flow: the game as the window plays it, and the one source of
// its news. A start command, a click or an answer sets it in motion: the
// questions at a game's start, the human's move, then the end-of-game
// checks, the passes and the computer's replies until a human is to move
// again or the game is decided. It paces the game and waits in a state
// for what it cannot do at once: a move's flip ripple on its timer, the
// computer's search finishing off the event loop and its minimum thinking
// time, the answer to a question. Clicks that come while a human's move is shown wait for
// it, and are dropped if the computer replies; other inputs while it waits
// are ignored. The flow keeps the game's moves, so that they can be taken
// back and played again.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "game/game_phase.h"
#include "game/outcome.h"
#include "game/position.h"
#include "game/record_replay.h"
#include "platform/platform.h"
#include "play/game_listener.h"
#include "play/question.h"

namespace soribe {

// The computer's move shows no sooner than this after it began thinking.
inline constexpr int kMinThinkMs = 300;
inline constexpr char kThinkTimer[] = "thinking";
inline constexpr char kRippleTimer[] = "ripple";

class TurnFlow {
 public:
  explicit TurnFlow(Platform& platform);
  ~TurnFlow();
  TurnFlow(const TurnFlow&) = delete;
  TurnFlow& operator=(const TurnFlow&) = delete;

  // Listeners hear every change, in the order they were added; each must
  // stay until it is removed or the flow goes.
  void AddListener(GameListener* listener);
  void RemoveListener(GameListener* listener);

  const Position& position() const { return position_; }
  const GamePhase& phase() const { return phase_; }
  bool TwoPlayer() const { return twoPlayer_; }
  // Player 1 is always a human; player 2 only in a two-player game.
  bool IsHuman(int player) const { return player == kPlayer1 || twoPlayer_; }
  int level() const { return level_; }
  // The search depth of the computer's next move, grown near the end.
  int depth() const { return depth_; }
  // A move is being shown, the computer is thinking or a question waits
  // for its answer.
  bool Busy() const { return activity_ != Activity::kIdle; }
  // The question waiting for its answer, if any.
  const std::optional<Question>& question() const { return question_; }
  // A human of this window may play `cell`: a game is in play, a human is
  // to move and the move is legal (none is once the game is decided).
  // Whether the flow takes a click now is Busy()'s answer.
  bool MayPlay(Cell cell) const;
  // How the game in play ended, once it is decided.
  std::optional<Outcome> Result() const;
  // The cell of the last disc placed, none at the start.
  std::optional<Cell> LastMove() const;

  // The mode applies from the next input on; a game in play goes on.
  void SetTwoPlayer(bool twoPlayer) { twoPlayer_ = twoPlayer; }
  // The level, and the depth starts from it again.
  void SetLevel(int level);
  void ResetDepth() { depth_ = level_; }
  // Whether the computer's search reports its progress steps.
  void SetProgressShown(bool shown) { progressShown_ = shown; }
  // Whether moves flip with a ripple, or at once.
  void SetAnimated(bool animated) { animated_ = animated; }

  // A start command in `twoPlayer` mode: asks before abandoning a game in
  // play, then starts a new one and asks who begins; the computer opens
  // when player 2 begins a one-player game.
  void Start(bool twoPlayer);
  // A new game without the question about the old one.
  void Restart();
  // A position set up by hand, without the moves that led to it, in play.
  void SetPosition(const Position& position);
  // Goes on with a game played so far, in the current mode and level: its
  // last position, with its moves to take back; the computer moves if it
  // is to. A side the game's replay passed for after the last move is
  // told as a pass. The computer's depth follows the moves it made, as if
  // it had played them.
  void Resume(const ReplayedGame& game);

  // Takes back the last move; in a one-player game the player's last move
  // with the computer's replies since. Redo plays them again, up to the
  // next turn of a human; a new move ends what Redo could play. Both do
  // nothing while the flow is busy or no game is in play, and tell whether
  // they did something.
  bool Undo();
  bool Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  // The moves on the board, from the start of the game.
  std::vector<Cell> MovesShown() const;
  // The last move of a human with the replies after it; in a two-player
  // game the last move alone. Empty before the first move.
  std::vector<MoveResult> LastTurnMoves() const;
  // Moves `first` up to `last` (from 0, `last` not included) as they were
  // played, also those taken back and not yet played again.
  std::vector<MoveResult> MovesPlayed(std::size_t first, std::size_t last) const;
  // The player who moved first in the game.
  int FirstPlayer() const;

  // Looks for the move the computer would choose at its level for the
  // human to move, off the event loop; MoveSuggested tells it, unless the
  // position changed meanwhile. False, with nothing done, when no human can
  // move now or a suggestion is already being looked for.
  bool SuggestMove();
  bool CanSuggest() const;

  // A click on `cell`, or outside the board; once the game is decided it
  // tells the result again and asks about a new game.
  void Click(std::optional<Cell> cell);
  // The answer to the question asked; ignored when none waits.
  void Answer(StandardButton answer);

 private:
  enum class Activity { kIdle, kWaitingToStart, kShowingMove, kThinking, kAsking };

  template <typename... Params, typename... Args>
  void Tell(void (GameListener::*event)(Params...), const Args&... args);
  void Ask(Question question);
  void AnswerStartOver(bool yes);
  void AnswerFirstMove(bool yes);
  void BeginNewGame();
  void NewPosition();
  void RunChecks();
  void Decide(const Outcome& outcome);
  void ThinkTimeElapsed();
  void BeginComputerTurn();
  void StartSearch(int random);
  void SearchDone(Cell choice);
  void FinishComputerTurn();
  void ShowMove(const MoveResult& move);
  void RippleStep();
  void MoveShown();
  void AwaitInput();
  void SuggestionFound(Cell cell);
  // The same click once the current handler has returned: how the
  // computer opens a game. Busy until then.
  void ClickLater(std::optional<Cell> cell);
  // Plays the side to move's disc at `cell` and keeps the move, ending
  // what Redo could play.
  MoveResult Play(Cell cell);
  void ForgetMoves();
  void Restore(std::size_t turn);
  std::size_t UndoTurn() const;

  Platform& platform_;
  std::vector<GameListener*> listeners_;
  Position position_;
  GamePhase phase_ = GamePhase::kNone;
  bool twoPlayer_ = false;
  int level_ = 4;
  int depth_ = 4;
  bool progressShown_ = false;
  bool animated_ = false;
  Activity activity_ = Activity::kIdle;
  std::deque<std::optional<Cell>> waitingClicks_;
  // The move being shown, and the ripple steps still to come.
  std::optional<MoveResult> shownMove_;
  int rippleStepsLeft_ = 0;
  std::unique_ptr<Timer> rippleTimer_;
  std::optional<Question> question_;

  // A turn of the game: the position before a move, and the depth the
  // computer's search had then.
  struct Turn {
    Position position;
    int depth = 0;
  };
  // The game's moves and the turns before them; once moves have been
  // taken back, the turn after the last move too. The first `shown_` moves
  // are on the board.
  std::vector<Cell> moves_;
  std::vector<Turn> turns_;
  std::size_t shown_ = 0;

  // The computer's move under way.
  std::unique_ptr<Timer> thinkTimer_;
  std::optional<Cell> choice_;
  bool thinkTimeElapsed_ = false;
  int progressDone_ = 0;
  int progressTotal_ = 0;
  // The position a suggestion is being looked for in.
  std::optional<Position> suggesting_;
  // Set when the flow goes: a search still running stops at once.
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  // Posted tasks run only while the flow lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace soribe
