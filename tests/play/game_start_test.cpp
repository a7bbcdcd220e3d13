#include <gtest/gtest.h>

#include "game/computer.h"
#include "options/one_player_options_dialog.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

TEST(ViewConstruction, StartsWithoutAGameAndTakesTheLevelFromTheFile) {
  HeadlessPlatform platform = PlatformWith({2, 1, 0, 1, 0, 1, 5, 0, 1});
  Game view(platform);
  const TurnFlow& flow = view.flow();
  EXPECT_EQ(flow.phase(), GamePhase::kNone);
  EXPECT_FALSE(flow.TwoPlayer());
  EXPECT_EQ(flow.level(), 2);
  EXPECT_EQ(flow.depth(), 2);
  EXPECT_EQ(flow.position().Count(kPlayer1) + flow.position().Count(kPlayer2), 0);
  EXPECT_EQ(view.settings().styles[0], 5);
  EXPECT_EQ(view.settings().animation, 0);
  EXPECT_TRUE(platform.MessageBoxes().empty());
}

TEST(ViewConstruction, MissingFileIsReportedOnceAndGivesLevelFour) {
  HeadlessPlatform platform;
  Game view(platform);
  EXPECT_EQ(platform.MessageBoxes(),
            (std::vector<Box>{{shown::kSettingsMissing, MessageButtons::kOk}}));
  EXPECT_EQ(view.flow().level(), 4);
  EXPECT_EQ(view.flow().depth(), 4);
  EXPECT_EQ(platform.Files()[kSettingsFile], EncodeSettings(kDefaultSettings));
}

// The file is replaced by what the view holds; a failed write leaves it
// whole while a changed level stays in force.
TEST(ViewConstruction, SaveSettingsWritesBothCopiesAndSurvivesAFailedWrite) {
  HeadlessPlatform platform = PlatformWith({5, 1, 1, 0, 0, 3, 9, 0, 1});
  Game view(platform);
  platform.Files()[kSettingsFile].clear();
  view.SaveSettings();
  EXPECT_EQ(platform.Files()[kSettingsFile],
            (std::vector<std::uint8_t>{5, 1, 1, 0, 0, 3, 9, 0, 1, 5, 1, 0, 1, 9, 0, 1, 0, 3}));
  platform.SetWritesFail(true);
  platform.SetDialogHandler([](DialogModel& dialog) {
    dynamic_cast<OnePlayerOptionsDialog&>(dialog).SetLevelIndex(0);
    return StandardButton::kOk;
  });
  view.EditOnePlayerOptions();
  view.SaveSettings();
  EXPECT_EQ(view.flow().level(), 1);
  EXPECT_EQ(platform.Files()[kSettingsFile][0], 5);
}

class GameStartTest : public PlayTest {
 protected:
  // From now on counts the whole-view paints: each paints the left margin
  // (0, 0)–(30, 477) black first.
  void CountBoardPaints() {
    platform.Window().SetChangeListener([this](int x, int y, int w, int h) {
      if (x == 0 && y == 0 && w == 30 && h == 477) ++boardPaints;
    });
  }
  // The turn indicator at (234, 8) shows the composite tile of `player`.
  bool IndicatorShows(int player) {
    const Surface& tiles = view.presenter().painter().sprites().tiles;
    for (int y = 0; y < 49; ++y)
      for (int x = 0; x < 59; ++x)
        if (platform.Window().GetPixel(234 + x, 8 + y) != tiles.GetPixel(59 * (9 + player) + x, y))
          return false;
    return true;
  }

  int boardPaints = 0;
};

TEST_F(GameStartTest, FirstStartAsksOnlyWhoBegins) {
  Start(false);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(view.flow().phase(), GamePhase::kPlaying);
  EXPECT_EQ(position().SideToMove(), 1);
  EXPECT_EQ(position().Discs(), 4);
  EXPECT_EQ(view.flow().IsHuman(kPlayer2), false);
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
}

TEST_F(GameStartTest, TwoPlayerStartAsksForPlayerOne) {
  Start(true);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{shown::kPlayer1MovesFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(view.flow().IsHuman(kPlayer1), true);
  EXPECT_EQ(view.flow().IsHuman(kPlayer2), true);
}

TEST_F(GameStartTest, ComputerOpensWithTheFreshGeneratorWhenTheHumanDeclines) {
  StartAnswering(false, StandardButton::kNo);
  // The runtime's first value, 41, picks code 32: cell (2, 3).
  EXPECT_EQ(position().At(2, 3), 2);
  EXPECT_EQ(position().At(3, 3), 2);
  EXPECT_EQ(position().SideToMove(), 1);
  EXPECT_EQ(position().Discs(), 5);
  ExpectConsistent(position());
  EXPECT_EQ(platform.WaitCursorBegins(), 1);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
}

TEST_F(GameStartTest, SecondPlayerOfTwoBeginsByClicking) {
  StartAnswering(true, StandardButton::kNo);
  EXPECT_EQ(position().SideToMove(), 2);
  EXPECT_EQ(position().Discs(), 4);
  EXPECT_EQ(platform.WaitCursorBegins(), 0);
}

TEST_F(GameStartTest, StartDuringAGameAsksBeforeStartingOver) {
  Start(false);
  Click(position().LegalCells()[0]);
  ASSERT_EQ(position().Discs(), 6);
  platform.QueueAnswer(StandardButton::kYes);  // start over
  Start(false);                                // and begin
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>{{shown::kStartOver, MessageButtons::kYesNo},
                                            {shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(position().Discs(), 4);
  EXPECT_EQ(position().SideToMove(), 1);
}

TEST_F(GameStartTest, DeclinedStartKeepsThePositionButSwitchesTheMode) {
  Start(true);
  Click(position().LegalCells()[0]);
  ASSERT_EQ(position().SideToMove(), 2);
  const Position before = position();

  platform.QueueAnswer(StandardButton::kNo);
  view.StartOnePlayerGame();
  platform.RunUntilSettled();
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>{{shown::kStartOver, MessageButtons::kYesNo}}));
  EXPECT_EQ(view.flow().IsHuman(kPlayer2), false);
  EXPECT_EQ(position().SideToMove(), 2);
  EXPECT_EQ(position(), before);

  // Player 2 is now the computer: a click on a legal cell of player 2
  // places nothing for the human, and the computer moves instead.
  Click(position().LegalCells()[0]);
  EXPECT_EQ(platform.WaitCursorBegins(), 1);
  EXPECT_EQ(position().Discs(), 6);
  EXPECT_EQ(position().SideToMove(), 1);
  ExpectConsistent(position());
}

// Player 2 begins: the board is painted again for player 2 before the
// turn driver runs; in two-player mode the indicator then shows player 2.
TEST(SecondPlayerBegins, OnABoardPaintedAgain) {
  for (bool twoPlayer : {false, true}) {
    HeadlessPlatform platform = PlatformWith(kQuickSettings);
    Game view(platform);
    view.Paint();
    int boardPaints = 0;
    // Each whole-view paint paints the left margin (0, 0)–(30, 477) black
    // first.
    platform.Window().SetChangeListener([&](int x, int y, int w, int h) {
      if (x == 0 && y == 0 && w == 30 && h == 477) ++boardPaints;
    });
    platform.QueueAnswer(StandardButton::kNo);
    twoPlayer ? view.StartTwoPlayerGame() : view.StartOnePlayerGame();
    platform.RunUntilSettled();  // the answer, then the computer's opening
    EXPECT_EQ(boardPaints, 2) << twoPlayer;
    EXPECT_EQ(view.flow().position().SideToMove(), twoPlayer ? kPlayer2 : kPlayer1);
  }
}

// Player 1 begins after a game that left player 2 to move: the indicator,
// painted before the question, is brought up to date.
TEST_F(GameStartTest, FirstPlayerBeginsWithTheIndicatorUpToDate) {
  Start(true);
  Click(position().LegalCells()[0]);
  ASSERT_EQ(position().SideToMove(), 2);
  ASSERT_TRUE(IndicatorShows(2));
  platform.QueueAnswer(StandardButton::kYes);  // start over
  Start(true);                                 // player 1 begins
  EXPECT_TRUE(IndicatorShows(1));
}

// A new game after a win paints the board for the new game, then again
// once the players have said who begins.
TEST_F(GameStartTest, RestartPaintsTheBoardAgainOnceWhoBeginsIsKnown) {
  const Rows kPlayer1WipesOut = {"12......", "........", "........", "........",
                                 "........", "........", "........", "........"};
  for (bool twoPlayer : {false, true})
    for (StandardButton firstMove : {StandardButton::kYes, StandardButton::kNo}) {
      Start(twoPlayer);
      SetPosition(kPlayer1WipesOut, kPlayer1);
      boardPaints = 0;
      CountBoardPaints();
      platform.QueueAnswer(StandardButton::kYes);  // a new game
      platform.QueueAnswer(firstMove);
      Click(2, 0);
      EXPECT_EQ(boardPaints, 2) << twoPlayer << " " << firstMove;
      EXPECT_EQ(position().Discs(), firstMove == StandardButton::kNo && !twoPlayer ? 5 : 4);
      EXPECT_TRUE(ShownAsRepainted());
      platform.Window().SetChangeListener(nullptr);
      platform.QueueAnswer(StandardButton::kYes);  // the next Start's "最初からやりますか"
    }
}

}  // namespace
}  // namespace soribe::testing
