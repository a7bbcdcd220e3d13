#include "tests/soak/soak.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "game/computer.h"
#include "game/outcome.h"
#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "platform/headless_platform.h"
#include "play/game.h"
#include "play/hints.h"
#include "render/layout.h"
#include "settings/settings_file.h"
#include "tests/soak/position_step.h"

namespace soribe::soak {
namespace {

// A session gives up when its games take more events than this each.
constexpr long kEventsPerGame = 2000;
// A turn that has not settled after this much fake time never will.
constexpr long kSettleLimitMs = 60000;

const std::string kWins[] = {
    "あなたの勝ち！  新しくはじめますか", "コンピューターの勝ち！  新しくはじめますか",
    "プレイヤー１の勝ち！  新しくはじめますか", "プレイヤー２の勝ち！  新しくはじめますか"};
const std::string kDraw = "ドロー";
const std::string kPasses[] = {"パスしてください。", "パスします。"};

struct Failure {
  std::string what;
};

bool GameOver(const Position& p) { return Judge(p).Over(); }

// The platform's side of the soak: answers every question at random, and
// lets the session look at the game at every message box and after every
// posted task, as after every other event.
class SoakPlatform : public HeadlessPlatform {
 public:
  SoakPlatform(std::mt19937& random, std::function<void(const std::string&)> onBox,
               std::function<void()> afterTask)
      : random_(random), onBox_(std::move(onBox)), afterTask_(std::move(afterTask)) {}

  StandardButton ShowMessage(const std::string& text, MessageButtons buttons) override {
    if (buttons == MessageButtons::kYesNo)
      QueueAnswer(random_() % 2 ? StandardButton::kYes : StandardButton::kNo);
    onBox_(text);
    return HeadlessPlatform::ShowMessage(text, buttons);
  }

  bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) override {
    SetWritesFail(random_() % 8 == 0);  // now and then the disk is full
    return HeadlessPlatform::WriteFile(name, bytes);
  }

  void Post(std::function<void()> task) override {
    HeadlessPlatform::Post([task = std::move(task), this] {
      task();
      afterTask_();
    });
  }

 private:
  std::mt19937& random_;
  std::function<void(const std::string&)> onBox_;
  std::function<void()> afterTask_;
};

class Session {
 public:
  explicit Session(std::uint32_t seed)
      : random_(seed),
        platform_(
            random_, [this](const std::string& text) { OnBox(text); },
            [this] { Look("a posted task ends"); }) {
    platform_.Files()[kSettingsFile] = RandomSettingsFile();
    platform_.SetDialogHandler([this](DialogModel& dialog) { return AnswerDialog(dialog); });
    view_ = std::make_unique<soribe::Game>(platform_);
    platform_.SetTickObserver([this] { Look("a timer tick ends"); });
    seen_ = Game();
  }

  SoakResult Run(int games) {
    SoakResult result;
    try {
      while (decided_ < games) {
        if (events_ > kEventsPerGame * games) throw Failure{"no end of the games in sight"};
        Event();
      }
    } catch (const Failure& f) {
      std::ostringstream where;
      where << f.what << " (event " << events_ << ", game " << decided_ + 1 << ")";
      result.failure = where.str();
    }
    result.games = decided_;
    result.events = events_;
    return result;
  }

 private:
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  const Position& Game() const { return view_->flow().position(); }
  bool Thinking() const { return platform_.WaitCursorBegins() > platform_.WaitCursorEnds(); }
  bool ShowingMove() const { return platform_.TimerArmed(kRippleTimer); }

  std::vector<std::uint8_t> RandomSettingsFile() {
    switch (Pick(8)) {
      case 0:
        return {};  // damaged: empty
      case 1:
        return {1, 2, 3};  // damaged: short
      default:
        break;
    }
    const SettingValues values = {1 + Pick(5), Pick(2),  Pick(2), Pick(2), Pick(4),
                                  Pick(4),     Pick(10), Pick(2), Pick(2)};
    return EncodeSettings(values);
  }

  StandardButton AnswerDialog(DialogModel& dialog) {
    ++events_;
    Look("a dialog opens");
    if (auto* one = dynamic_cast<OnePlayerOptionsDialog*>(&dialog)) {
      one->SetLevelIndex(Pick(5));
      one->SetShowProgress(Pick(2));
      one->SetAnimation(Pick(3) == 0);
      one->SetHints(Pick(2));
      for (int i = 0; i < 3; ++i) one->SetStyle(i, i == 0 ? Pick(10) : Pick(4));
    } else if (auto* two = dynamic_cast<TwoPlayerOptionsDialog*>(&dialog)) {
      two->SetAnimation(Pick(3) == 0);
      two->SetPlayerHint(1, Pick(2));
      two->SetPlayerHint(2, Pick(2));
      for (int i = 0; i < 3; ++i) two->SetStyle(i, i == 0 ? Pick(10) : Pick(4));
    }
    return Pick(3) == 0 ? StandardButton::kCancel : StandardButton::kOk;
  }

  void OnBox(const std::string& text) {
    ++events_;
    if (!view_) return;  // the load's report, while the view is being built
    Look("a message box opens");
    const Position& g = Game();
    const bool win = std::find(std::begin(kWins), std::end(kWins), text) != std::end(kWins);
    if (win || text == kDraw) CheckAnnouncement(text, win);
    if (text == kPasses[0] || text == kPasses[1]) {
      if (g.CanMove(g.SideToMove())) throw Failure{"a pass for a player who can move"};
      if (GameOver(g)) throw Failure{"a pass after the end of the game"};
    }
    if (g.Discs() == kOpeningDiscs) countedThisGame_ = false;  // a new game has begun
  }

  void CheckAnnouncement(const std::string& text, bool win) {
    const Position& g = Game();
    announced_ = true;
    if (!GameOver(g)) throw Failure{"\"" + text + "\" before the game is over"};
    if (!win && g.Count(kPlayer1) != g.Count(kPlayer2)) throw Failure{"a draw with unequal counts"};
    if (win) {
      const int winner = text == kWins[1] || text == kWins[3] ? kPlayer2 : kPlayer1;
      if (g.Count(winner) <= g.Count(Opponent(winner)))
        throw Failure{"\"" + text + "\" for the side with fewer discs"};
    }
    if (!countedThisGame_) ++decided_;
    countedThisGame_ = true;
  }

  // Every look at the game: it holds together, and it follows the last
  // look by at most one move or pass, by the rules, or is a new game. A
  // human's move needs a click that may make it.
  void Look(const char* when) {
    const Position& now = Game();
    if (const std::string bad = Inconsistency(now); !bad.empty()) Fail(bad, when);
    const PositionStep step = ReadStep(seen_, now);
    if (!step.violation.empty())
      Fail(step.violation + " by player " + std::to_string(step.mover), when);
    if (step.kind == StepKind::kMove && view_->flow().IsHuman(step.mover)) TakeClick(when);
    seen_ = now;
    // The computer's turn, begun after any move of this step, drops the
    // clicks made before it.
    if (platform_.WaitCursorBegins() != thinkingSeen_) {
      thinkingSeen_ = platform_.WaitCursorBegins();
      queuedClicks_ = 0;
    }
  }

  void TakeClick(const char* when) {
    if (directClick_) {
      directClick_ = false;
    } else if (queuedClicks_ > 0) {
      --queuedClicks_;
    } else {
      Fail("a human's move without a click that could make it", when);
    }
  }

  [[noreturn]] static void Fail(const std::string& what, const char* when) {
    throw Failure{what + " when " + when};
  }

  // The window shows what a full repaint shows; blinking hints aside,
  // which a repaint leaves off, and the turn indicator after a wipe-out,
  // which the move's drawing leaves on the player next in rotation while
  // the turn stays with the mover.
  void CheckShownAsRepainted(const char* when) {
    if (view_->presenter().HintsOnBoard()) return;
    if (Judge(Game()).ending == Ending::kWipeOut) return;
    const Surface shown = platform_.Window();
    view_->Paint();
    const Surface& repainted = platform_.Window();
    if (shown == repainted) return;
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x)
        if (shown.GetPixel(x, y) != repainted.GetPixel(x, y))
          Fail("the window differs from a full repaint at " + std::to_string(x) + "," +
                   std::to_string(y),
               when);
  }

  Point RandomPoint() {
    if (view_->flow().phase() == GamePhase::kPlaying && Pick(10) < 7) {
      const std::vector<Cell> legal = Game().LegalCells();
      if (!legal.empty()) {
        const Cell cell = legal[static_cast<std::size_t>(Pick(static_cast<int>(legal.size())))];
        return {layout::CellLeft(cell.x) + Pick(layout::kCellWidth),
                layout::CellTop(cell.y) + Pick(layout::kCellHeight)};
      }
    }
    return {Pick(kClientWidth), Pick(kClientHeight)};  // anywhere, on or off the board
  }

  void Event() {
    ++events_;
    announced_ = false;
    const int kind = Pick(100);
    if (kind < 80) {
      directClick_ = true;
      view_->Click(RandomPoint());
      Look("a click returns");
      directClick_ = false;
      Settle("a click");
      AfterClick();
    } else if (kind < 88) {
      platform_.RunFor(kHintPeriodMs);
      Look("hint ticks end");
    } else if (kind < 90) {
      view_->Paint();
      Look("a paint ends");
    } else if (kind < 95) {
      StartCommand();
      Settle("a start command");
    } else {
      Pick(2) ? view_->EditOnePlayerOptions() : view_->EditTwoPlayerOptions();
      view_->Paint();  // the closed dialog uncovers the window
      Settle("an options command");
    }
  }

  // A start command in the other mode switches the mode before asking
  // whether to start over; when the old game goes on, the erasing tick
  // follows the new mode's hint choices and may leave markers drawn, which
  // the next repaint clears.
  void StartCommand() {
    const bool twoPlayer = view_->flow().TwoPlayer();
    const Position before = Game();
    Pick(2) ? view_->StartOnePlayerGame() : view_->StartTwoPlayerGame();
    if (view_->flow().TwoPlayer() != twoPlayer && Game() == before) view_->Paint();
  }

  // Runs the event loop a little at a time until the flow is idle, poking
  // the view now and then while it is busy; then the wait cursor is back
  // and the window is whole.
  void Settle(const char* what) {
    const long limit = platform_.Now() + kSettleLimitMs;
    while (view_->flow().Busy()) {
      if (platform_.Now() > limit) Fail("the turn never settles", what);
      if (Pick(8) == 0) PokeWhileBusy();
      platform_.RunFor(1 + Pick(40));
    }
    Look(what);
    if (Thinking()) Fail("the wait cursor left on", what);
    CheckShownAsRepainted(what);
  }

  // A click or a command while the computer thinks or a move is shown
  // changes nothing at once: a click then waits for the move shown, or is
  // dropped; commands are refused.
  void PokeWhileBusy() {
    const Position before = Game();
    const std::size_t timerCalls = platform_.TimerLog().size();
    const std::size_t boxes = platform_.MessageBoxes().size();
    const int thinking = platform_.WaitCursorBegins();
    const bool showing = ShowingMove();
    switch (Pick(4)) {
      case 0:
        Pick(2) ? view_->StartOnePlayerGame() : view_->StartTwoPlayerGame();
        break;
      case 1:
        Pick(2) ? view_->EditOnePlayerOptions() : view_->EditTwoPlayerOptions();
        break;
      default:
        view_->Click(RandomPoint());
        if (showing) ++queuedClicks_;
        break;
    }
    if (!(Game() == before) || platform_.TimerLog().size() != timerCalls ||
        platform_.MessageBoxes().size() != boxes || platform_.WaitCursorBegins() != thinking ||
        !view_->flow().Busy())
      Fail("the game reacted at once", "poked while busy");
  }

  // After a click that announced nothing, a game in play goes on: it is
  // not over and a human is to move who can move.
  void AfterClick() {
    const Position& g = Game();
    if (announced_ || view_->flow().phase() != GamePhase::kPlaying) return;
    if (GameOver(g)) throw Failure{"the game is over but was not announced"};
    if (!view_->flow().IsHuman(g.SideToMove())) throw Failure{"the computer's turn is left undone"};
    if (!g.CanMove(g.SideToMove())) throw Failure{"a human to move who cannot move"};
  }

  std::mt19937 random_;
  SoakPlatform platform_;
  std::unique_ptr<soribe::Game> view_;
  Position seen_;  // the game at the last look
  bool directClick_ = false;
  int queuedClicks_ = 0;  // clicks made while a move was shown, not yet played
  int thinkingSeen_ = 0;
  long events_ = 0;
  long decided_ = 0;
  bool announced_ = false;
  bool countedThisGame_ = false;
};

}  // namespace

SoakResult RunSession(std::uint32_t seed, int games) { return Session(seed).Run(games); }

}  // namespace soribe::soak
