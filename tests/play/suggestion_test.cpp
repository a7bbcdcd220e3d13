// The hint on request: the move the engine's "think" chooses at the level,
// shown in a frame on its cell until the player acts or two seconds pass,
// and only while a human of this window may move.
#include <gtest/gtest.h>

#include <random>

#include "engine/move_code.h"
#include "engine/position_text.h"
#include "tests/support/engine_run.h"
#include "tests/support/play_fixture.h"
#include "tests/support/search_positions.h"

namespace soribe::testing {
namespace {

// The suggestions the flow tells.
class SuggestionLog : public GameListener {
 public:
  void MoveSuggested(Cell cell) override { cells.push_back(cell); }
  std::vector<Cell> cells;
};

// What "soribe-engine think --level L" answers for the position.
Cell EngineThinks(const Position& position, int level) {
  const EngineResult r =
      RunEngine("think --level " + std::to_string(level), engine::WritePosition(position));
  EXPECT_EQ(r.status, 0) << r.err;
  const int code = std::stoi(r.out);
  return {code % 10, code / 10};
}

class SuggestionTest : public PlayTest {
 protected:
  SuggestionTest() { view.AddListener(&log); }
  ~SuggestionTest() override { view.RemoveListener(&log); }

  void Suggest() {
    view.SuggestMove();
    platform.RunUntilSettled();
  }

  SuggestionLog log;
};

// Positions of one seeded game at every stage, the endgame included where
// the computer's own depth grows past the level.
TEST_F(SuggestionTest, IsTheMoveTheEnginesThinkChoosesAtTheLevel) {
  std::mt19937 rng(7);
  const std::vector<GamePosition> game = PlayGame(rng, 0);
  for (const int level : {1, 3, 5})
    for (std::size_t i = 2; i < game.size(); i += 9) {
      const Position& p = game[i].position;
      view.ApplySettings({level, 0, 0, 0, 3, 2, 2, 1, 1});
      Start(true);
      view.PlayFrom(p);
      log.cells.clear();
      Suggest();
      ASSERT_EQ(log.cells.size(), 1u) << p.Discs() << " discs";
      EXPECT_EQ(log.cells[0], EngineThinks(p, level))
          << "level " << level << ", " << p.Discs() << " discs\n"
          << engine::WritePosition(p);
      EXPECT_TRUE(p.IsLegal(log.cells[0]));
    }
}

TEST_F(SuggestionTest, StaysTwoSecondsAndGoesWithTheNextInput) {
  Start(false);
  const Surface before = platform.Window();
  Suggest();
  ASSERT_EQ(log.cells.size(), 1u);
  EXPECT_EQ(view.presenter().SuggestionOnBoard(), log.cells[0]);
  EXPECT_NE(platform.Window(), before);
  EXPECT_EQ(platform.TimerLog().back(),
            (HeadlessPlatform::TimerCall{true, kSuggestionTimer, kSuggestionMs}));

  platform.FireTimer(kSuggestionTimer);
  EXPECT_EQ(view.presenter().SuggestionOnBoard(), std::nullopt);
  EXPECT_EQ(platform.Window(), before);

  Suggest();
  ClickOutside();
  EXPECT_EQ(view.presenter().SuggestionOnBoard(), std::nullopt);
  EXPECT_FALSE(platform.TimerArmed(kSuggestionTimer));
  EXPECT_TRUE(ShownAsRepainted());
}

// The blinking hints erase their markers with the whole cell's tile.
TEST_F(SuggestionTest, OutlivesTheBlinkingHints) {
  Start(false);
  Suggest();
  const Surface suggested = platform.Window();
  platform.FireTimer(kHintTimer);
  platform.FireTimer(kHintTimer);
  EXPECT_EQ(platform.Window(), suggested);
}

TEST_F(SuggestionTest, IsNotOfferedWhenNoHumanOfThisWindowMayMove) {
  EXPECT_FALSE(view.flow().CanSuggest());  // no game yet
  Start(false);
  EXPECT_TRUE(view.flow().CanSuggest());
  struct Case {
    const char* name;
    bool twoPlayer;
    Position position;
    bool offered;
  };
  Position wipedOut;
  const Rows wipedOutRows = {"11......", "........", "........", "........",
                             "........", "........", "........", "........"};
  ASSERT_EQ(ReadRows(wipedOutRows, 1, wipedOut), "");
  const Case cases[] = {
      {"the computer to move", false, Position::Start(kPlayer2), false},
      {"player 2 of two to move", true, Position::Start(kPlayer2), true},
      {"the game decided", true, wipedOut, false},
  };
  for (const Case& c : cases) {
    Start(c.twoPlayer);
    view.PlayFrom(c.position);
    EXPECT_EQ(view.flow().CanSuggest(), c.offered) << c.name;
    log.cells.clear();
    Suggest();
    EXPECT_EQ(log.cells.size(), c.offered ? 1u : 0u) << c.name;
  }
}

// A hint looked for in a position the player has left would point at the
// wrong board.
TEST_F(SuggestionTest, FoundAfterTheBoardChangedIsNotShown) {
  Start(true);
  EXPECT_TRUE(view.flow().CanSuggest());
  view.SuggestMove();
  EXPECT_FALSE(view.flow().CanSuggest());  // one at a time
  const Cell first = position().LegalCells().front();
  view.Click(CellCentre(first.x, first.y));
  platform.RunUntilSettled();
  EXPECT_TRUE(log.cells.empty());
  EXPECT_EQ(view.presenter().SuggestionOnBoard(), std::nullopt);
  EXPECT_TRUE(view.flow().CanSuggest());
}

}  // namespace
}  // namespace soribe::testing
