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
            (std::vector<Box>{
                {shown::kSettingsMissing, MB_OK}}));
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

class GameStartTest : public PlayTest {};

TEST_F(GameStartTest, FirstStartAsksOnlyWhoBegins) {
  Start(false);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{shown::kYouMoveFirst, MB_YESNO}}));
  EXPECT_EQ(game().m_nPhase, kPhasePlaying);
  EXPECT_EQ(game().m_nTurn, 1);
  EXPECT_EQ(game().m_nDiscs, 4);
  EXPECT_EQ(game().m_bHuman[1], 0);
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
}

TEST_F(GameStartTest, TwoPlayerStartAsksForPlayerOne) {
  Start(true);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{shown::kPlayer1MovesFirst, MB_YESNO}}));
  EXPECT_EQ(game().m_bHuman[0], 1);
  EXPECT_EQ(game().m_bHuman[1], 1);
}

TEST_F(GameStartTest, ComputerOpensWithTheFreshGeneratorWhenTheHumanDeclines) {
  platform.QueueAnswer(IDNO);
  view.OnOnePlayerStart();
  // The runtime's first value, 41, picks code 32: cell (2, 3).
  EXPECT_EQ(game().m_nBoard[2][3], 2);
  EXPECT_EQ(game().m_nBoard[3][3], 2);
  EXPECT_EQ(game().m_nTurn, 1);
  EXPECT_EQ(game().m_nDiscs, 5);
  ExpectConsistent(game());
  EXPECT_EQ(platform.WaitCursorBegins(), 1);
  EXPECT_EQ(Boxes(), (std::vector<Box>{{shown::kYouMoveFirst, MB_YESNO}}));
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
}

TEST_F(GameStartTest, SecondPlayerOfTwoBeginsByClicking) {
  platform.QueueAnswer(IDNO);
  view.OnTwoPlayerStart();
  EXPECT_EQ(game().m_nTurn, 2);
  EXPECT_EQ(game().m_nDiscs, 4);
  EXPECT_EQ(platform.WaitCursorBegins(), 0);
}

TEST_F(GameStartTest, StartDuringAGameAsksBeforeStartingOver) {
  Start(false);
  Click(LegalCells(game())[0].x, LegalCells(game())[0].y);
  ASSERT_EQ(game().m_nDiscs, 6);
  platform.QueueAnswer(IDYES);  // start over
  platform.QueueAnswer(IDYES);  // and begin
  view.OnOnePlayerStart();
  EXPECT_EQ(BoxesFrom(1),
            (std::vector<Box>{{shown::kStartOver, MB_YESNO}, {shown::kYouMoveFirst, MB_YESNO}}));
  EXPECT_EQ(game().m_nDiscs, 4);
  EXPECT_EQ(game().m_nTurn, 1);
}

TEST_F(GameStartTest, DeclinedStartKeepsThePositionButSwitchesTheMode) {
  Start(true);
  Click(LegalCells(game())[0].x, LegalCells(game())[0].y);
  ASSERT_EQ(game().m_nTurn, 2);
  GameState before = game();

  platform.QueueAnswer(IDNO);
  view.OnOnePlayerStart();
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>{{shown::kStartOver, MB_YESNO}}));
  EXPECT_EQ(game().m_bHuman[1], 0);
  EXPECT_EQ(game().m_nTurn, 2);
  EXPECT_EQ(0, std::memcmp(game().m_nBoard, before.m_nBoard, sizeof before.m_nBoard));

  // Player 2 is now the computer: a click on a legal cell of player 2
  // places nothing for the human, and the computer moves instead.
  const CPoint cell = LegalCells(game())[0];
  Click(cell.x, cell.y);
  EXPECT_EQ(platform.WaitCursorBegins(), 1);
  EXPECT_EQ(game().m_nDiscs, 6);
  EXPECT_EQ(game().m_nTurn, 1);
  ExpectConsistent(game());
}

}  // namespace
}  // namespace soribe::testing
