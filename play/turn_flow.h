// The turn flow: what a click sets in motion. The human's move, then the
// end-of-game checks, the passes and the computer's replies until a human
// is to move again or the game is decided. It runs on events: clicks, the
// end of a move's drawing, the computer's search finishing off the event
// loop and its minimum thinking time on a timer. Clicks that come while a
// human's move is shown wait for it, and are dropped if the computer
// replies; clicks while the computer thinks or its move is shown are
// ignored. The flow keeps the game's moves, so that they can be taken back
// and played again.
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
#include "play/turn_events.h"

namespace soribe {

// The computer's move shows no sooner than this after it began thinking.
inline constexpr int kMinThinkMs = 300;

class TurnFlow {
 public:
  TurnFlow(Platform& platform, TurnEvents& events);
  ~TurnFlow();
  TurnFlow(const TurnFlow&) = delete;
  TurnFlow& operator=(const TurnFlow&) = delete;

  const Position& position() const { return position_; }
  const GamePhase& phase() const { return phase_; }
  bool TwoPlayer() const { return twoPlayer_; }
  // Player 1 is always a human; player 2 only in a two-player game.
  bool IsHuman(int player) const { return player == kPlayer1 || twoPlayer_; }
  int level() const { return level_; }
  // The search depth of the computer's next move, grown near the end.
  int depth() const { return depth_; }
  // A move is being shown or the computer is thinking.
  bool Busy() const { return activity_ != Activity::kIdle; }

  void SetTwoPlayer(bool twoPlayer) { twoPlayer_ = twoPlayer; }
  void SetPhase(GamePhase phase) { phase_ = phase; }
  // The level, and the depth starts from it again.
  void SetLevel(int level);
  void ResetDepth() { depth_ = level_; }
  // The start position; the side to move and the phase stay as they were.
  void NewGame();
  void SetSideToMove(int player) { position_.SetSideToMove(player); }
  // A position set up by hand, without the moves that led to it.
  void SetPosition(const Position& position);
  // Goes on with a game played so far, in the current mode and level: its
  // last position, with its moves to take back. The computer's depth
  // follows the moves it made, as if it had played them.
  void Resume(const ReplayedGame& game);

  // Takes back the last move; in a one-player game the player's last move
  // with the computer's replies since. Redo plays them again, up to the
  // next turn of a human; a new move ends what Redo could play. Both do
  // nothing while the flow is busy or no game is in play, and tell whether
  // they did something.
  bool Undo();
  bool Redo();
  // The moves on the board, from the start of the game.
  std::vector<Cell> MovesShown() const;
  // The player who moved first in the game.
  int FirstPlayer() const;
  // Grows at each new game, position set up by hand or game resumed: what
  // belonged to the last game (the keyboard's place on the board) goes.
  int GamesBegun() const { return gamesBegun_; }

  // A click on `cell`, or outside the board.
  void Click(std::optional<Cell> cell);
  // The same click outside the board once the current handler has
  // returned: how the computer opens a game. Busy until then.
  void ClickOutsideLater();
  // The view has drawn the move of the last MoveMade.
  void MoveShown();
  // The computer's minimum thinking time is over.
  void ThinkTimeElapsed();

 private:
  enum class Activity { kIdle, kWaitingToStart, kShowingMove, kThinking };

  void RunChecks();
  void Decide(const Outcome& outcome);
  void BeginComputerTurn();
  void StartSearch(int random);
  void SearchDone(Cell choice);
  void FinishComputerTurn();
  void ShowMove(const MoveResult& move);
  void AwaitInput();
  void ClickLater(std::optional<Cell> cell);
  // Plays the side to move's disc at `cell` and keeps the move, ending
  // what Redo could play.
  MoveResult Play(Cell cell);
  void ForgetMoves();
  void Restore(std::size_t turn);

  Platform& platform_;
  TurnEvents& events_;
  Position position_;
  GamePhase phase_ = GamePhase::kNone;
  bool twoPlayer_ = false;
  int level_ = 4;
  int depth_ = 4;
  Activity activity_ = Activity::kIdle;
  std::deque<std::optional<Cell>> waitingClicks_;
  int shownMover_ = kPlayer1;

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
  int gamesBegun_ = 0;

  // The computer's move under way.
  std::optional<Cell> choice_;
  bool thinkTimeElapsed_ = false;
  int progressDone_ = 0;
  int progressTotal_ = 0;
  // Set when the flow goes: a search still running stops at once.
  std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
  // Posted tasks run only while the flow lives.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace soribe
