#include <gtest/gtest.h>

#include <cstring>

#include "game/computer.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

TEST(ViewConstruction, StartsWithoutAGameAndTakesTheLevelFromTheFile) {
  HeadlessPlatform platform = PlatformWith({2, 1, 0, 1, 0, 1, 5, 0, 1});
  CMyView view(platform);
  const GameState& g = view.game();
  EXPECT_EQ(g.m_nPhase, kPhaseNone);
  EXPECT_EQ(g.m_nPlayers, 2);
  EXPECT_EQ(g.m_nLevel, 2);
  EXPECT_EQ(g.m_nDepth, 2);
  EXPECT_EQ(g.m_nFlips, 0);
  EXPECT_EQ(g.m_nCount[0] + g.m_nCount[1], 0);
  EXPECT_EQ(view.settings().m_nStyle[0], 5);
  EXPECT_EQ(view.settings().m_bAnimation, 0);
  EXPECT_TRUE(platform.MessageBoxes().empty());
}

TEST(ViewConstruction, MissingFileIsReportedOnceAndGivesLevelFour) {
  HeadlessPlatform platform;
  CMyView view(platform);
  EXPECT_EQ(platform.MessageBoxes(),
            (std::vector<Box>{{shown::kSettingsMissing, MessageButtons::kOk}}));
  EXPECT_EQ(view.game().m_nLevel, 4);
  EXPECT_EQ(view.game().m_nDepth, 4);
  EXPECT_EQ(platform.Files()[kSettingsFile], EncodeSettings(kDefaultSettings));
}

TEST(ViewConstruction, SaveSettingsWritesBothCopiesAndSurvivesAFailedWrite) {
  HeadlessPlatform platform = PlatformWith(kQuickSettings);
  CMyView view(platform);
  view.game().m_nLevel = 5;
  FromSettingValues({5, 1, 1, 0, 0, 3, 9, 0, 1}, view.settings());
  view.SaveSettings();
  EXPECT_EQ(platform.Files()[kSettingsFile],
            (std::vector<std::uint8_t>{5, 1, 1, 0, 0, 3, 9, 0, 1, 5, 1, 0, 1, 9, 0, 1, 0, 3}));
  platform.SetWritesFail(true);
  view.game().m_nLevel = 1;
  FromSettingValues({1, 0, 0, 0, 0, 0, 0, 0, 0}, view.settings());
  view.SaveSettings();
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
    const Surface& tiles = view.painter().sprites().m_dcTiles;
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
  EXPECT_EQ(game().m_nPhase, kPhasePlaying);
  EXPECT_EQ(game().m_nTurn, 1);
  EXPECT_EQ(game().m_nDiscs, 4);
  EXPECT_EQ(game().m_bHuman[1], 0);
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
}

TEST_F(GameStartTest, TwoPlayerStartAsksForPlayerOne) {
  Start(true);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{shown::kPlayer1MovesFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(game().m_bHuman[0], 1);
  EXPECT_EQ(game().m_bHuman[1], 1);
}

TEST_F(GameStartTest, ComputerOpensWithTheFreshGeneratorWhenTheHumanDeclines) {
  platform.QueueAnswer(StandardButton::kNo);
  view.OnOnePlayerStart();
  // The runtime's first value, 41, picks code 32: cell (2, 3).
  EXPECT_EQ(game().m_nBoard[2][3], 2);
  EXPECT_EQ(game().m_nBoard[3][3], 2);
  EXPECT_EQ(game().m_nTurn, 1);
  EXPECT_EQ(game().m_nDiscs, 5);
  ExpectConsistent(game());
  EXPECT_EQ(platform.WaitCursorBegins(), 1);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
}

TEST_F(GameStartTest, SecondPlayerOfTwoBeginsByClicking) {
  platform.QueueAnswer(StandardButton::kNo);
  view.OnTwoPlayerStart();
  EXPECT_EQ(game().m_nTurn, 2);
  EXPECT_EQ(game().m_nDiscs, 4);
  EXPECT_EQ(platform.WaitCursorBegins(), 0);
}

TEST_F(GameStartTest, StartDuringAGameAsksBeforeStartingOver) {
  Start(false);
  Click(LegalCells(game())[0].x, LegalCells(game())[0].y);
  ASSERT_EQ(game().m_nDiscs, 6);
  platform.QueueAnswer(StandardButton::kYes);  // start over
  platform.QueueAnswer(StandardButton::kYes);  // and begin
  view.OnOnePlayerStart();
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>{{shown::kStartOver, MessageButtons::kYesNo},
                                            {shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(game().m_nDiscs, 4);
  EXPECT_EQ(game().m_nTurn, 1);
}

TEST_F(GameStartTest, DeclinedStartKeepsThePositionButSwitchesTheMode) {
  Start(true);
  Click(LegalCells(game())[0].x, LegalCells(game())[0].y);
  ASSERT_EQ(game().m_nTurn, 2);
  GameState before = game();

  platform.QueueAnswer(StandardButton::kNo);
  view.OnOnePlayerStart();
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>{{shown::kStartOver, MessageButtons::kYesNo}}));
  EXPECT_EQ(game().m_bHuman[1], 0);
  EXPECT_EQ(game().m_nTurn, 2);
  EXPECT_EQ(0, std::memcmp(game().m_nBoard, before.m_nBoard, sizeof before.m_nBoard));

  // Player 2 is now the computer: a click on a legal cell of player 2
  // places nothing for the human, and the computer moves instead.
  const Cell cell = LegalCells(game())[0];
  Click(cell.x, cell.y);
  EXPECT_EQ(platform.WaitCursorBegins(), 1);
  EXPECT_EQ(game().m_nDiscs, 6);
  EXPECT_EQ(game().m_nTurn, 1);
  ExpectConsistent(game());
}

// Player 2 begins: the board is painted again for player 2 before the
// turn driver runs; in two-player mode the indicator then shows player 2.
TEST_F(GameStartTest, SecondPlayerBeginsOnABoardPaintedAgain) {
  for (bool twoPlayer : {false, true}) {
    game().m_nPhase = kPhaseNone;
    game().m_nTurn = 1;
    boardPaints = 0;
    CountBoardPaints();
    platform.QueueAnswer(StandardButton::kNo);
    twoPlayer ? view.OnTwoPlayerStart() : view.OnOnePlayerStart();
    EXPECT_EQ(boardPaints, 2) << twoPlayer;
    if (twoPlayer) {
      EXPECT_TRUE(IndicatorShows(2));
    }
  }
}

// Player 1 begins after a game that left player 2 to move: the indicator,
// painted before the question, is brought up to date.
TEST_F(GameStartTest, FirstPlayerBeginsWithTheIndicatorUpToDate) {
  Start(true);
  Click(LegalCells(game())[0].x, LegalCells(game())[0].y);
  ASSERT_EQ(game().m_nTurn, 2);
  ASSERT_TRUE(IndicatorShows(2));
  platform.QueueAnswer(StandardButton::kYes);  // start over
  platform.QueueAnswer(StandardButton::kYes);  // player 1 begins
  view.OnTwoPlayerStart();
  EXPECT_TRUE(IndicatorShows(1));
}

// The restart sequence paints the whole board once more after StartGame.
TEST_F(GameStartTest, RestartPaintsTheBoardAfterStartGame) {
  struct Case {
    bool twoPlayer;
    StandardButton firstMoveAnswer;
    int paints;  // StartGame's, then the restart's own
  };
  for (const Case& c : {Case{false, StandardButton::kYes, 2}, Case{true, StandardButton::kYes, 2},
                        Case{false, StandardButton::kNo, 3}, Case{true, StandardButton::kNo, 3}}) {
    Start(c.twoPlayer);
    boardPaints = 0;
    CountBoardPaints();
    platform.QueueAnswer(c.firstMoveAnswer);
    view.RestartGame();
    EXPECT_EQ(boardPaints, c.paints) << c.twoPlayer << " " << c.firstMoveAnswer;
    EXPECT_EQ(game().m_nPhase, kPhasePlaying);
    platform.Window().SetChangeListener(nullptr);
    platform.QueueAnswer(StandardButton::kYes);  // the next Start's "最初からやりますか"
  }
}

}  // namespace
}  // namespace soribe::testing
