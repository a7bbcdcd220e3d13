#include "tests/soak/soak.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "game/move.h"
#include "options/one_player_options_dialog.h"
#include "options/two_player_options_dialog.h"
#include "platform/headless_platform.h"
#include "play/my_view.h"
#include "render/layout.h"
#include "settings/settings_file.h"

namespace soribe::soak {
namespace {

// A session gives up when its games take more events than this each.
constexpr long kEventsPerGame = 2000;

const std::string kWins[] = {
    "あなたの勝ち！  新しくはじめますか", "コンピューターの勝ち！  新しくはじめますか",
    "プレイヤー１の勝ち！  新しくはじめますか", "プレイヤー２の勝ち！  新しくはじめますか"};
const std::string kDraw = "ドロー";
const std::string kPasses[] = {"パスしてください。", "パスします。"};

struct Failure {
  std::string what;
};

int Count(const GameState& g, int player) { return g.m_nCount[player - 1]; }

bool CanMove(const GameState& g, int player) {
  GameState probe = g;
  probe.m_pHooks = nullptr;
  probe.m_nTurn = player;
  return !CannotMove(probe);
}

// The rules' end of a game: a side without discs, a full board, or
// neither side able to move.
bool GameOver(const GameState& g) {
  const int c1 = Count(g, 1), c2 = Count(g, 2);
  return c1 == 0 || c2 == 0 || c1 + c2 == kBoardSize * kBoardSize ||
         (!CanMove(g, 1) && !CanMove(g, 2));
}

// The platform's side of the soak: answers every question at random and
// checks the game at every message box, as at every other event.
class SoakPlatform : public HeadlessPlatform {
 public:
  SoakPlatform(std::mt19937& random, std::function<void(const std::string&)> onBox)
      : random_(random), onBox_(std::move(onBox)) {
    SetClockStep(100);  // busy-waits end after a few readings
  }

  StandardButton MessageBox(const std::string& text, MessageButtons buttons) override {
    if (buttons == MessageButtons::kYesNo)
      QueueAnswer(random_() % 2 ? StandardButton::kYes : StandardButton::kNo);
    onBox_(text);
    return HeadlessPlatform::MessageBox(text, buttons);
  }

  bool WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) override {
    SetWritesFail(random_() % 8 == 0);  // now and then the disk is full
    return HeadlessPlatform::WriteFile(name, bytes);
  }

 private:
  std::mt19937& random_;
  std::function<void(const std::string&)> onBox_;
};

// The view with every placed disc checked against the rules: the board
// before the move, the mover, the cell and the flips must agree.
class SoakView : public CMyView {
 public:
  using CMyView::CMyView;

  void DrawMove(const GameState& g, int x, int y) override {
    GameState before = shadow_;
    before.m_pHooks = nullptr;
    before.m_nTurn = g.m_nTurn;
    if (TryMove(before, x, y, MoveMode::kTest) == 0) Fail(g, "an illegal move", x, y);
    TryMove(before, x, y, MoveMode::kSilentPlay);
    for (int cx = 0; cx < kBoardSize; ++cx)
      for (int cy = 0; cy < kBoardSize; ++cy)
        if (before.m_nBoard[cx][cy] != g.m_nBoard[cx][cy]) Fail(g, "flips not as the rules", x, y);
    CMyView::DrawMove(g, x, y);
    shadow_ = g;
  }

  // The board as it stands between moves.
  void Sync() { shadow_ = game(); }

 private:
  static void Fail(const GameState& g, const std::string& what, int x, int y) {
    throw Failure{what + " at (" + std::to_string(x) + "," + std::to_string(y) + ") by player " +
                  std::to_string(g.m_nTurn)};
  }

  GameState shadow_;
};

class Session {
 public:
  explicit Session(std::uint32_t seed)
      : random_(seed), platform_(random_, [this](const std::string& text) { OnBox(text); }) {
    platform_.Files()[kSettingsFile] = RandomSettingsFile();
    platform_.SetDialogHandler([this](DialogModel& dialog) { return AnswerDialog(dialog); });
    view_ = std::make_unique<SoakView>(platform_);
    view_->Sync();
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
    Check("a dialog opens");
    if (auto* one = dynamic_cast<OnePlayerOptionsDialog*>(&dialog)) {
      one->SetLevelIndex(Pick(5));
      one->SetShowProgress(Pick(2));
      one->SetAnimation(Pick(4) == 0);  // animation is slow: mostly off
      one->SetHints(Pick(2));
      for (int i = 0; i < 3; ++i) one->SetStyle(i, i == 0 ? Pick(10) : Pick(4));
    } else if (auto* two = dynamic_cast<TwoPlayerOptionsDialog*>(&dialog)) {
      two->SetAnimation(Pick(4) == 0);
      two->SetPlayerHint(1, Pick(2));
      two->SetPlayerHint(2, Pick(2));
      for (int i = 0; i < 3; ++i) two->SetStyle(i, i == 0 ? Pick(10) : Pick(4));
    }
    return Pick(3) == 0 ? StandardButton::kCancel : StandardButton::kOk;
  }

  void OnBox(const std::string& text) {
    ++events_;
    if (!view_) return;  // the load's report, while the view is being built
    Check("a message box opens");
    const GameState& g = view_->game();
    const bool win = std::find(std::begin(kWins), std::end(kWins), text) != std::end(kWins);
    if (win || text == kDraw) {
      announced_ = true;
      if (!GameOver(g)) throw Failure{"\"" + text + "\" before the game is over"};
      if (text == kDraw && Count(g, 1) != Count(g, 2)) throw Failure{"a draw with unequal counts"};
      if (win) {
        const bool secondWins = text == kWins[1] || text == kWins[3];
        const int winner = secondWins ? 2 : 1;
        if (Count(g, winner) <= Count(g, 3 - winner))
          throw Failure{"\"" + text + "\" for the side with fewer discs"};
      }
      if (!countedThisGame_) ++decided_;
      countedThisGame_ = true;
    }
    if (text == kPasses[0] || text == kPasses[1]) {
      if (CanMove(g, g.m_nTurn)) throw Failure{"a pass for a player who can move"};
      if (GameOver(g)) throw Failure{"a pass after the end of the game"};
    }
    if (g.m_nDiscs == 4) countedThisGame_ = false;  // a new game has begun
  }

  // Counts agree with the board, the flip record is empty and the shadow
  // board follows the game.
  void Check(const char* when) {
    const GameState& g = view_->game();
    int counts[2] = {0, 0};
    for (int x = 0; x < kBoardSize; ++x)
      for (int y = 0; y < kBoardSize; ++y) {
        const int cell = g.m_nBoard[x][y];
        if (cell < 0 || cell > 2) throw Failure{std::string("a cell holds no player when ") + when};
        if (cell != 0) ++counts[cell - 1];
      }
    if (counts[0] != g.m_nCount[0] || counts[1] != g.m_nCount[1])
      throw Failure{std::string("counts differ from the board when ") + when};
    if (g.m_nDiscs != counts[0] + counts[1])
      throw Failure{std::string("m_nDiscs differs from the counts when ") + when};
    if (g.m_nFlips != 0) throw Failure{std::string("flips left recorded when ") + when};
    view_->Sync();
  }

  Point RandomPoint() {
    const GameState& g = view_->game();
    if (g.m_nPhase == kPhasePlaying && Pick(10) < 7) {
      GameState probe = g;
      probe.m_pHooks = nullptr;
      const std::vector<Cell> legal = LegalCells(probe);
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
      view_->OnLButtonDown(0, RandomPoint());
      Check("a click returns");
      AfterClick();
    } else if (kind < 88) {
      view_->OnTimer(kHintTimer);
      Check("a hint tick ends");
    } else if (kind < 90) {
      view_->OnPaint();
      Check("a paint ends");
    } else if (kind < 95) {
      Pick(2) ? view_->OnOnePlayerStart() : view_->OnTwoPlayerStart();
      Check("a start command returns");
    } else {
      Pick(2) ? view_->OnOnePlayerOptions() : view_->OnTwoPlayerOptions();
      Check("an options command returns");
    }
  }

  // After a click that announced nothing, a game in play goes on: it is
  // not over and a human is to move who can move.
  void AfterClick() {
    GameState& g = view_->game();
    if (announced_ || g.m_nPhase != kPhasePlaying) return;
    if (GameOver(g)) throw Failure{"the game is over but was not announced"};
    if (!g.IsHuman(g.m_nTurn)) throw Failure{"the computer's turn is left undone"};
    if (!CanMove(g, g.m_nTurn)) throw Failure{"a human to move who cannot move"};
  }

  std::mt19937 random_;
  SoakPlatform platform_;
  std::unique_ptr<SoakView> view_;
  long events_ = 0;
  long decided_ = 0;
  bool announced_ = false;
  bool countedThisGame_ = false;
};

}  // namespace

SoakResult RunSession(std::uint32_t seed, int games) { return Session(seed).Run(games); }

}  // namespace soribe::soak
