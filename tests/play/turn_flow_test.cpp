#include "play/turn_flow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "render/flip_animation.h"
#include "tests/support/pictures.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

// The positions below fill in the top rows of an empty board.
const Rows kEmptyRows = {"........", "........", "........", "........",
                         "........", "........", "........", "........"};

Rows With(Rows rows, std::initializer_list<const char*> top) {
  int y = 0;
  for (const char* row : top) rows[y++] = row;
  return rows;
}

// Player 1 plays (2,0) and takes player 2's only disc.
const Rows kPlayer1WipesOut = With(kEmptyRows, {"12......"});
// Player 2 plays (2,0) and takes player 1's only disc.
const Rows kPlayer2WipesOut = With(kEmptyRows, {"21......"});
// Player 1 has no legal cell; player 2 plays (3,0) and takes both of its discs.
const Rows kPlayer1MustPass = With(kEmptyRows, {"211....."});
// Nobody can move.
const Rows kBlockedEven = With(kEmptyRows, {"1......2"});
const Rows kBlockedPlayer1Ahead = With(kEmptyRows, {"11.....2"});
// Full board, 32 discs each, or 33 to 31 for player 2.
const Rows kFullEven = {"11111111", "11111111", "11111111", "11111111",
                        "22222222", "22222222", "22222222", "22222222"};
const Rows kFullPlayer2Ahead = {"11111111", "11111111", "11111111", "11111112",
                                "22222222", "22222222", "22222222", "22222222"};
// Player 1 plays (2,0); player 2's only disc left, (7,6), then has no move,
// while player 1 can still play (7,7).
const Rows kComputerMustPass = {"12.....1", ".......1", ".......1", ".......1",
                                ".......1", ".......1", ".......2", "........"};

class TurnFlowTest : public PlayTest {};

TEST_F(TurnFlowTest, CellsFollowTheBoardGrid) {
  EXPECT_EQ(layout::CellAt({30, 70}), (Cell{0, 0}));
  EXPECT_EQ(layout::CellAt({88, 118}), (Cell{0, 0}));
  EXPECT_EQ(layout::CellAt({89, 119}), (Cell{1, 1}));
  EXPECT_EQ(layout::CellAt({501, 461}), (Cell{7, 7}));
  for (Point outside : {Point{29, 100}, Point{100, 69}, Point{502, 100}, Point{100, 462},
                        Point{0, 0}, Point{560, 140}, Point{250, 30}, Point{-5, 100}})
    EXPECT_FALSE(layout::CellAt(outside)) << outside.x << "," << outside.y;
}

TEST_F(TurnFlowTest, ClicksJustOffTheBoardPlaceNothing) {
  Start(true);
  // Player 1 could play (0,4), (4,0), (7,4) and (4,7), the cells next to
  // each point below.
  SetPosition({"........", "....2...", "....1...", "........", ".21..12.", "....1...", "....2...",
               "........"},
              1);
  const Position before = position();
  for (Point point :
       {Point{29, 270}, Point{286, 69}, Point{502, 270}, Point{286, 462}, Point{560, 140}})
    ClickAt(point);
  EXPECT_EQ(position(), before);
  EXPECT_EQ(Boxes().size(), 1u);
  Click(0, 4);
  EXPECT_EQ(position().At(0, 4), 1);
}

TEST_F(TurnFlowTest, IllegalAndOccupiedCellsPlaceNothing) {
  Start(true);
  Click(0, 0);
  Click(3, 3);
  EXPECT_EQ(position().Discs(), 4);
  EXPECT_EQ(position().SideToMove(), 1);
}

TEST_F(TurnFlowTest, ClickBeforeAnyGameOnlyArmsTheHintTimer) {
  Click(3, 2);
  EXPECT_EQ(position().At(3, 2), 0);
  EXPECT_EQ(platform.TimerLog(), (std::vector<HeadlessPlatform::TimerCall>{
                                     {false, kHintTimer, 0}, {true, kHintTimer, 500}}));
  EXPECT_TRUE(Boxes().empty());
}

struct EndCase {
  const char* name;
  bool twoPlayer;
  Rows rows;
  int turn;
  Cell click;              // (-1, -1): outside the board
  std::vector<Box> boxes;  // after the start's question; yes/no boxes answered No
};

std::vector<EndCase> EndCases() {
  const Cell outside{-1, -1};
  return {
      {"human_wipes_out",
       false,
       kPlayer1WipesOut,
       1,
       {2, 0},
       {{shown::kYouWin, MessageButtons::kYesNo}}},
      {"player_one_wipes_out",
       true,
       kPlayer1WipesOut,
       1,
       {2, 0},
       {{shown::kPlayer1Wins, MessageButtons::kYesNo}}},
      {"computer_wipes_out",
       false,
       kPlayer2WipesOut,
       2,
       outside,
       {{shown::kComputerWins, MessageButtons::kYesNo}}},
      {"player_two_wipes_out",
       true,
       kPlayer2WipesOut,
       2,
       {2, 0},
       {{shown::kPlayer2Wins, MessageButtons::kYesNo}}},
      {"human_passes_then_computer_wins",
       false,
       kPlayer1MustPass,
       1,
       outside,
       {{shown::kPleasePass, MessageButtons::kOk}, {shown::kComputerWins, MessageButtons::kYesNo}}},
      {"player_one_passes",
       true,
       kPlayer1MustPass,
       1,
       {5, 5},
       {{shown::kPleasePass, MessageButtons::kOk}}},
      {"computer_passes",
       false,
       kComputerMustPass,
       1,
       {2, 0},
       {{shown::kComputerPasses, MessageButtons::kOk}}},
      {"player_two_passes",
       true,
       kComputerMustPass,
       1,
       {2, 0},
       {{shown::kPleasePass, MessageButtons::kOk}}},
      {"blocked_even_draws_once",
       false,
       kBlockedEven,
       1,
       outside,
       {{shown::kDraw, MessageButtons::kOk}, {shown::kYouMoveFirst, MessageButtons::kYesNo}}},
      {"blocked_uneven",
       true,
       kBlockedPlayer1Ahead,
       2,
       outside,
       {{shown::kPlayer1Wins, MessageButtons::kYesNo}}},
      {"full_even_draws_once",
       true,
       kFullEven,
       1,
       {3, 3},
       {{shown::kDraw, MessageButtons::kOk}, {shown::kPlayer1MovesFirst, MessageButtons::kYesNo}}},
      {"full_uneven",
       false,
       kFullPlayer2Ahead,
       1,
       outside,
       {{shown::kComputerWins, MessageButtons::kYesNo}}},
  };
}

class EndOfGame : public PlayTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndOfGame, AnnouncesInOrder) {
  const EndCase& c = GetParam();
  Start(c.twoPlayer);
  SetPosition(c.rows, c.turn);
  c.click.x < 0 ? ClickOutside() : Click(c.click.x, c.click.y);
  EXPECT_EQ(BoxesFrom(1), c.boxes);
  ExpectConsistent(position());
}

INSTANTIATE_TEST_SUITE_P(Positions, EndOfGame, ::testing::ValuesIn(EndCases()),
                         [](const auto& test) { return std::string(test.param.name); });

// After a pass the turn indicator shows the player who moves now, not the
// one who passed, and nothing else on the window is left behind.
TEST_F(TurnFlowTest, AfterAPassTheIndicatorShowsThePlayerToMove) {
  struct PassCase {
    const char* name;
    bool twoPlayer;
    Rows rows;
    Point click;
    int nextTurn;
  };
  const PassCase cases[] = {
      {"player_two_passes", true, kComputerMustPass, {2, 0}, 1},
      {"player_one_passes", true, kPlayer1MustPass, {5, 5}, 2},
      {"computer_passes", false, kComputerMustPass, {2, 0}, 1},
  };
  const Surface& tiles = view.presenter().painter().sprites().tiles;
  for (const PassCase& c : cases) {
    Start(c.twoPlayer);
    SetPosition(c.rows, 1);
    const std::size_t boxes = Boxes().size();
    Click(c.click.x, c.click.y);
    ASSERT_EQ(Boxes().size(), boxes + 1) << c.name;
    ASSERT_EQ(position().SideToMove(), c.nextTurn) << c.name;
    int differ = 0;
    for (int y = 0; y < kTileHeight; ++y)
      for (int x = 0; x < kTileWidth; ++x)
        differ += platform.Window().GetPixel(layout::kTurnLeft + x, layout::kTurnTop + y) !=
                  tiles.GetPixel(kTileWidth * (9 + c.nextTurn) + x, y);
    EXPECT_EQ(differ, 0) << c.name;
    EXPECT_TRUE(ShownAsRepainted()) << c.name;
    platform.QueueAnswer(StandardButton::kYes);  // the next start abandons this game
  }
}

TEST_F(TurnFlowTest, ComputerPassLeavesTheHumanToMoveAgain) {
  Start(false);
  SetPosition(kComputerMustPass, 1);
  Click(2, 0);
  EXPECT_EQ(position().SideToMove(), 1);
  EXPECT_EQ(platform.WaitCursorBegins(), 0);
  Click(7, 7);
  EXPECT_EQ(position().At(7, 6), 1);
  EXPECT_EQ(BoxesFrom(1).back(), (Box{shown::kYouWin, MessageButtons::kYesNo}));
}

TEST_F(TurnFlowTest, DecidedGameAnsweredNoRepeatsTheAnnouncementOnEveryClick) {
  Start(false);
  SetPosition(kPlayer1WipesOut, 1);
  Click(2, 0);
  const Position after = position();
  Click(5, 5);
  ClickOutside();
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>(3, Box{shown::kYouWin, MessageButtons::kYesNo})));
  EXPECT_EQ(view.flow().phase(), GamePhase::kPlaying);
  EXPECT_EQ(position(), after);
}

TEST_F(TurnFlowTest, StartAfterADecidedGameAsksBeforeStartingOver) {
  Start(false);
  SetPosition(kPlayer1WipesOut, 1);
  Click(2, 0);
  platform.QueueAnswer(StandardButton::kYes);
  platform.QueueAnswer(StandardButton::kYes);
  view.StartOnePlayerGame();
  platform.RunUntilSettled();
  EXPECT_EQ(BoxesFrom(2), (std::vector<Box>{{shown::kStartOver, MessageButtons::kYesNo},
                                            {shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(position().Discs(), 4);
}

TEST_F(TurnFlowTest, WinAnsweredYesRestartsAndTheComputerMayOpen) {
  Start(false);
  SetPosition(kPlayer1WipesOut, 1);
  platform.QueueAnswer(StandardButton::kYes);  // new game
  platform.QueueAnswer(StandardButton::kNo);   // the computer begins
  Click(2, 0);
  EXPECT_EQ(BoxesFrom(1), (std::vector<Box>{{shown::kYouWin, MessageButtons::kYesNo},
                                            {shown::kYouMoveFirst, MessageButtons::kYesNo}}));
  EXPECT_EQ(view.flow().phase(), GamePhase::kPlaying);
  EXPECT_EQ(position().Discs(), 5);
  EXPECT_EQ(position().At(2, 3), 2);  // the fresh generator's opening, code 32
  EXPECT_EQ(position().SideToMove(), 1);
  ExpectConsistent(position());
  // Inner click and outer click each stop and re-arm the timer; the
  // restart re-arms it once more.
  EXPECT_TRUE(platform.TimerArmed(kHintTimer));
  EXPECT_EQ(platform.TimerLog().back(), (HeadlessPlatform::TimerCall{true, kHintTimer, 500}));
}

TEST_F(TurnFlowTest, BlockedDrawRestartsWithoutAQuestion) {
  Start(true);
  SetPosition(kBlockedEven, 1);
  platform.QueueAnswer(StandardButton::kYes);
  ClickOutside();
  EXPECT_EQ(position().Discs(), 4);
  EXPECT_EQ(position().SideToMove(), 1);
  EXPECT_EQ(view.flow().phase(), GamePhase::kPlaying);
}

// The flow's news, one line each, as the window's listeners would hear
// it. Questions are answered through the event loop: a pass and a draw
// with OK, a win with No, who begins with `firstMove` (left open when
// none).
class EventLog : public GameListener {
 public:
  EventLog(HeadlessPlatform& platform, TurnFlow& flow) : platform_(platform), flow_(flow) {}

  void InputTaken() override { lines.push_back("taken"); }
  void InputAwaited() override { lines.push_back("awaited"); }
  void GameStarted() override { lines.push_back("new game"); }
  void FirstMoverChosen() override {
    lines.push_back("first " + std::to_string(flow_.position().SideToMove()));
  }
  void MoveMade(const MoveResult& move) override {
    lines.push_back("moved " + std::to_string(move.placed.x) + "," + std::to_string(move.placed.y) +
                    " by " + std::to_string(move.player));
  }
  void RippleStep() override { ++rippleSteps; }
  void MoveShown(const MoveResult&) override { lines.push_back("shown"); }
  void CountsChanged() override { lines.push_back("scores"); }
  void TurnPassed(int player) override { lines.push_back("passed " + std::to_string(player)); }
  void PositionRestored() override { lines.push_back("restored"); }
  void ThinkingStarted() override { lines.push_back("thinking"); }
  void ThinkingProgress(int, int) override { lines.push_back("progress"); }
  void SearchFinished() override { lines.push_back("search done"); }
  void ThinkingFinished() override { lines.push_back("think over"); }
  void GameOver(const Outcome& outcome) override {
    lines.push_back("over " + std::to_string(outcome.winner));
  }
  void QuestionAsked(const Question& question) override {
    using Kind = Question::Kind;
    std::optional<StandardButton> answer;
    switch (question.kind) {
      case Kind::kStartOver:
        lines.push_back("start over?");
        answer = startOver;
        break;
      case Kind::kFirstMove:
        lines.push_back("who begins?");
        answer = firstMove;
        break;
      case Kind::kNewGame:
        lines.push_back("new game? " + std::to_string(question.player));
        answer = StandardButton::kNo;
        break;
      case Kind::kPass:
        lines.push_back("must pass " + std::to_string(question.player));
        answer = StandardButton::kOk;
        break;
      case Kind::kDraw:
        lines.push_back("draw");
        answer = StandardButton::kOk;
        break;
    }
    if (answer) platform_.Post([this, a = *answer] { flow_.Answer(a); });
  }

  int rippleSteps = 0;
  std::optional<StandardButton> startOver = StandardButton::kYes;
  std::optional<StandardButton> firstMove = StandardButton::kYes;
  std::vector<std::string> lines;

 private:
  HeadlessPlatform& platform_;
  TurnFlow& flow_;
};

// The turn flow alone, its minimum thinking time on the fake clock.
class FlowTest : public ::testing::Test {
 protected:
  FlowTest() { flow.AddListener(&events); }

  void Play(bool twoPlayer, const Rows& rows, int turn) {
    flow.SetTwoPlayer(twoPlayer);
    flow.SetPosition(FromRows(rows, turn));
  }
  void Begin(bool twoPlayer) {
    flow.SetTwoPlayer(twoPlayer);
    flow.SetPosition(Position::Start());
  }
  // Lines logged from `first` on.
  std::vector<std::string> LinesFrom(std::size_t first) const {
    return {events.lines.begin() + static_cast<std::ptrdiff_t>(first), events.lines.end()};
  }

  HeadlessPlatform platform;
  TurnFlow flow{platform};
  EventLog events{platform, flow};
};

using Lines = std::vector<std::string>;

struct FlowCase {
  const char* name;
  bool twoPlayer;
  Rows rows;
  int turn;
  std::optional<Cell> click;
  Lines lines;  // once the flow has settled
};

std::vector<FlowCase> FlowCases() {
  return {
      {"computer_must_pass",
       false,
       kComputerMustPass,
       1,
       Cell{2, 0},
       {"taken", "moved 2,0 by 1", "shown", "scores", "must pass 2", "passed 2", "awaited"}},
      {"human_passes_and_the_computer_wins",
       false,
       kPlayer1MustPass,
       1,
       std::nullopt,
       {"taken", "scores", "must pass 1", "passed 1", "thinking", "search done", "think over",
        "moved 3,0 by 2", "shown", "scores", "over 2", "new game? 2", "awaited"}},
      {"player_one_wipes_out",
       true,
       kPlayer1WipesOut,
       1,
       Cell{2, 0},
       {"taken", "moved 2,0 by 1", "shown", "scores", "over 1", "new game? 1", "awaited"}},
      {"full_even",
       true,
       kFullEven,
       1,
       Cell{3, 3},
       {"taken", "scores", "over 0", "draw", "new game", "who begins?", "first 1", "awaited"}},
      {"blocked_even",
       true,
       kBlockedEven,
       2,
       std::nullopt,
       {"taken", "scores", "over 0", "draw", "new game", "who begins?", "first 1", "awaited"}},
      {"blocked_uneven",
       true,
       kBlockedPlayer1Ahead,
       2,
       std::nullopt,
       {"taken", "scores", "over 1", "new game? 1", "awaited"}},
      {"illegal_cell", true, kComputerMustPass, 1, Cell{5, 5}, {"taken", "scores", "awaited"}},
  };
}

class FlowEvents : public FlowTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(FlowEvents, ComeInOrder) {
  const FlowCase& c = GetParam();
  Play(c.twoPlayer, c.rows, c.turn);
  flow.Click(c.click);
  platform.RunUntilSettled();
  EXPECT_EQ(events.lines, c.lines);
  EXPECT_FALSE(flow.Busy());
  EXPECT_FALSE(flow.question());
}

INSTANTIATE_TEST_SUITE_P(Positions, FlowEvents, ::testing::ValuesIn(FlowCases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FlowTest, ClickOutsideAGameOnlyTakesAndAwaitsInput) {
  flow.Click(Cell{3, 2});
  EXPECT_EQ(events.lines, (Lines{"taken", "awaited"}));
  EXPECT_EQ(flow.position().Discs(), 0);
}

// A question is a state: the flow waits in it, takes no click, and goes
// on once, with the first answer only.
TEST_F(FlowTest, AQuestionWaitsForItsAnswerAndTakesItOnce) {
  events.firstMove.reset();
  flow.Start(false);
  ASSERT_EQ(flow.question(), (Question{Question::Kind::kFirstMove}));
  EXPECT_TRUE(flow.Busy());
  const std::size_t logged = events.lines.size();
  flow.Click(Cell{3, 2});
  flow.Start(true);
  platform.RunUntilSettled();
  EXPECT_EQ(LinesFrom(logged), Lines{});
  EXPECT_EQ(flow.position().Discs(), 4);
  flow.Answer(StandardButton::kYes);
  EXPECT_FALSE(flow.question());
  EXPECT_EQ(flow.position().SideToMove(), kPlayer1);
  flow.Answer(StandardButton::kNo);
  platform.RunUntilSettled();
  EXPECT_EQ(flow.position().SideToMove(), kPlayer1);
  EXPECT_EQ(flow.position().Discs(), 4);
  EXPECT_EQ(LinesFrom(logged), (Lines{"first 1", "awaited"}));
}

// The start commands' questions, by their answers.
TEST_F(FlowTest, StartAsksBeforeAbandoningAGameAndWhoBegins) {
  Begin(false);
  flow.Click(flow.position().LegalCells()[0]);
  platform.RunUntilSettled();
  const Position played = flow.position();
  events.lines.clear();
  events.startOver.reset();
  events.firstMove.reset();
  flow.Start(true);
  ASSERT_EQ(flow.question(), (Question{Question::Kind::kStartOver}));
  flow.Answer(StandardButton::kNo);
  EXPECT_EQ(flow.position(), played);
  EXPECT_TRUE(flow.TwoPlayer());
  EXPECT_EQ(events.lines, (Lines{"taken", "start over?", "awaited"}));
  events.lines.clear();
  flow.Start(true);
  flow.Answer(StandardButton::kYes);
  EXPECT_EQ(flow.position().Discs(), 4);
  ASSERT_EQ(flow.question(), (Question{Question::Kind::kFirstMove}));
  flow.Answer(StandardButton::kNo);
  platform.RunUntilSettled();
  EXPECT_EQ(events.lines, (Lines{"taken", "start over?", "new game", "who begins?", "first 2",
                                 "taken", "scores", "awaited"}));
  EXPECT_EQ(flow.position().SideToMove(), kPlayer2);
  EXPECT_EQ(flow.position().Discs(), 4);
}

// In a two-player game a click made while a move's ripple runs waits for
// it and is played after it, as the next player meant.
TEST_F(FlowTest, ClicksWhileAMoveIsShownWaitForIt) {
  Begin(true);
  flow.SetAnimated(true);
  flow.Click(flow.position().LegalCells()[0]);
  ASSERT_TRUE(flow.Busy());
  const Position shown = flow.position();
  const Cell next = shown.LegalCells()[0];
  const std::size_t logged = events.lines.size();
  flow.Click(next);
  platform.RunPosted();
  EXPECT_EQ(flow.position(), shown);
  EXPECT_EQ(LinesFrom(logged), Lines{});
  platform.RunUntilSettled();
  EXPECT_EQ(flow.position().At(next), kPlayer2);
  EXPECT_EQ(flow.position().Discs(), 6);
}

// The flow paces the ripple: a step each 3 ms until the disc furthest out
// shows its final colour, then the move is shown; none without animation.
TEST_F(FlowTest, TheRippleTakesOneStepPerTickUntilTheFurthestDiscTurns) {
  for (const bool animated : {true, false}) {
    Play(true,
         {"........", "........", "........", "........", "........", "........", "........",
          "1222222."},
         kPlayer1);
    flow.SetAnimated(animated);
    events.rippleSteps = 0;
    const long start = platform.Now();
    flow.Click(Cell{7, 7});
    platform.RunUntilSettled();
    // Six discs turn, the furthest five steps out: 5·5 + 11 + 1 passes.
    const int steps = animated ? 37 : 0;
    EXPECT_EQ(events.rippleSteps, steps) << animated;
    EXPECT_EQ(platform.Now() - start, 3 * steps) << animated;
    EXPECT_EQ(events.lines.back(), "awaited");
  }
}

// While the computer thinks a click changes nothing: no second search, no
// second move.
TEST_F(FlowTest, ClicksWhileTheComputerThinksAreIgnored) {
  Begin(false);
  flow.Click(flow.position().LegalCells()[0]);
  ASSERT_TRUE(flow.Busy());
  const Position before = flow.position();
  const std::size_t logged = events.lines.size();
  for (Cell cell : before.LegalCellsFor(kPlayer1)) flow.Click(cell);
  for (Cell cell : before.LegalCells()) flow.Click(cell);
  flow.Click(std::nullopt);
  EXPECT_EQ(flow.position(), before);
  EXPECT_EQ(LinesFrom(logged), Lines{});
  platform.RunUntilSettled();
  EXPECT_EQ(flow.position().Discs(), 6);
  const Lines after = LinesFrom(logged);
  ASSERT_EQ(after.size(), 6u) << ::testing::PrintToString(after);
  EXPECT_EQ(after[0], "search done");
  EXPECT_EQ(after[1], "think over");
  EXPECT_TRUE(after[2].starts_with("moved ") && after[2].ends_with(" by 2")) << after[2];
  EXPECT_EQ(after[3], "shown");
  EXPECT_EQ(after[4], "scores");
  EXPECT_EQ(after[5], "awaited");
}

// The computer's opening waits for the answer's handler to return; until
// then the flow is busy and takes no click.
TEST_F(FlowTest, TheComputersOpeningComesOnceTheHandlerHasReturned) {
  events.firstMove.reset();
  flow.Start(false);
  flow.Answer(StandardButton::kNo);
  EXPECT_TRUE(flow.Busy());
  const std::size_t logged = events.lines.size();
  flow.Click(Cell{3, 2});
  EXPECT_EQ(LinesFrom(logged), Lines{});
  platform.RunUntilSettled();
  EXPECT_EQ(flow.position().Discs(), 5);
  EXPECT_EQ(flow.position().SideToMove(), kPlayer1);
  EXPECT_EQ(events.lines[logged], "taken");
  EXPECT_EQ(events.lines.back(), "awaited");
}

// Every listener hears every piece of news, in the order they were added;
// one removed hears no more.
TEST_F(FlowTest, EveryListenerHearsTheNewsUntilItLeaves) {
  EventLog second(platform, flow);
  flow.AddListener(&second);
  Begin(true);
  flow.Click(flow.position().LegalCells()[0]);
  EXPECT_EQ(second.lines, events.lines);
  flow.RemoveListener(&second);
  flow.Click(flow.position().LegalCells()[0]);
  EXPECT_NE(second.lines, events.lines);
  EXPECT_EQ(second.lines.size(), 5u);
}

// Level 1, progress off, animation on, hints on; disc types 3 and 2.
constexpr SettingValues kAnimated = {1, 0, 1, 1, 3, 2, 2, 1, 1};

// The platform's clock at every wait cursor and every drawing of a disc.
class WatchedPlatform : public HeadlessPlatform {
 public:
  struct Drawing {
    Cell cell;
    long time;
    Surface picture;
  };

  explicit WatchedPlatform(const SettingValues& settings) {
    Files()[kSettingsFile] = EncodeSettings(settings);
    Window().SetChangeListener([this](int x, int y, int w, int h) {
      for (int cx = 0; cx < kBoardSize; ++cx)
        for (int cy = 0; cy < kBoardSize; ++cy)
          if (x == layout::DiscLeft(cx) && y == layout::DiscTop(cy) && w == kDiscWidth &&
              h == kDiscHeight)
            discs.push_back({{cx, cy}, Now(), Crop(Window(), x, y, w, h)});
    });
  }
  void SetBusyCursor(bool busy) override {
    if (busy) waitBegins.push_back(Now());
    HeadlessPlatform::SetBusyCursor(busy);
  }

  // The drawings of the disc of `cell`.
  std::vector<Drawing> At(Cell cell) const {
    std::vector<Drawing> out;
    for (const Drawing& d : discs)
      if (d.cell == cell) out.push_back(d);
    return out;
  }

  std::vector<long> waitBegins;
  std::vector<Drawing> discs;
};

// A view on the watched platform; clicks return before the turn settles,
// so that the test runs the clock.
class PacedView : public ::testing::Test {
 protected:
  explicit PacedView(const SettingValues& settings = kAnimated)
      : platform(settings), view(platform) {
    view.Paint();
  }
  void Start(bool twoPlayer) {
    platform.QueueAnswer(StandardButton::kYes);
    twoPlayer ? view.StartTwoPlayerGame() : view.StartOnePlayerGame();
    platform.RunUntilSettled();
  }
  const Position& position() const { return view.flow().position(); }
  void Click(Cell cell) { view.Click(CellCentre(cell.x, cell.y)); }
  // Runs the clock a millisecond at a time until `done`.
  template <typename Done>
  void RunUntil(Done done) {
    for (int ms = 0; ms < 60000 && !done(); ++ms) platform.RunFor(1);
    ASSERT_TRUE(done());
  }
  Surface DiscSprite(int type) {
    return Crop(view.presenter().painter().sprites().discs, kDiscWidth * type, 0, kDiscWidth,
                kDiscHeight);
  }
  Surface FlipFrame(int from, int to, int f) {
    const FlipFrames frames = FlipFramesFor(from, to);
    return Crop(view.presenter().painter().sprites().flip, kDiscWidth * frames.Column(f),
                kDiscHeight * frames.row, kDiscWidth, kDiscHeight);
  }

  WatchedPlatform platform;
  Game view;
};

// A flipped disc shows frames 0–10 and then its final disc, one pass every
// 3 ms on the timer, the first pass 3 ms after the placed disc.
TEST_F(PacedView, TheRipplePlaysEachFrameInOrder3MsApart) {
  Start(true);
  platform.discs.clear();
  const long clicked = platform.Now();
  Click({4, 2});  // flips (4, 3)
  platform.RunUntilSettled();
  const int from = view.settings().styles[2];
  const int to = view.settings().styles[1];
  ASSERT_NE(from, to);
  const auto placed = platform.At({4, 2});
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].time, clicked);
  EXPECT_EQ(placed[0].picture, DiscSprite(to));
  const auto flipped = platform.At({4, 3});
  ASSERT_EQ(flipped.size(), 12u);
  for (int pass = 0; pass < 12; ++pass) {
    EXPECT_EQ(flipped[pass].time, clicked + 3 * (pass + 1)) << "pass " << pass;
    EXPECT_EQ(flipped[pass].picture, pass < 11 ? FlipFrame(from, to, pass) : DiscSprite(to))
        << "pass " << pass;
  }
  EXPECT_EQ(position().SideToMove(), kPlayer2);
  EXPECT_FALSE(platform.TimerArmed(kRippleTimer));
}

// A click during the ripple of a two-player move waits for the ripple's
// end: every frame of the first move is drawn, then the click is played.
TEST_F(PacedView, ClicksDuringTheRippleWaitForItsEnd) {
  Start(true);
  Click({4, 2});
  ASSERT_TRUE(platform.TimerArmed(kRippleTimer));
  const Position moved = position();
  platform.RunFor(10);
  const Cell next = moved.LegalCells()[0];
  Click(next);
  EXPECT_EQ(position(), moved);
  platform.RunUntilSettled();
  EXPECT_EQ(platform.At({4, 3}).size(), 12u);
  EXPECT_EQ(position().At(next), kPlayer2);
  EXPECT_EQ(position().Discs(), 6);
}

// The computer's move is drawn 300 ms after the wait cursor came up, though
// its search took no time; clicks in between, and during the ripple of
// its move, change nothing.
TEST_F(PacedView, TheComputersReplyTakes300MsAndIgnoresClicks) {
  Start(false);
  Click({4, 2});
  RunUntil([&] { return platform.TimerArmed(kThinkTimer); });
  ASSERT_EQ(platform.waitBegins.size(), 1u);
  const Position thinking = position();
  for (Cell cell : thinking.LegalCellsFor(kPlayer1)) Click(cell);
  for (Cell cell : thinking.LegalCells()) Click(cell);
  EXPECT_EQ(position(), thinking);
  EXPECT_EQ(platform.WaitCursorBegins(), 1);

  RunUntil([&] { return position().Discs() == 6; });
  const auto reply = std::find_if(platform.discs.begin(), platform.discs.end(), [&](const auto& d) {
    return thinking.At(d.cell) == kEmpty && position().At(d.cell) == kPlayer2;
  });
  ASSERT_NE(reply, platform.discs.end());
  EXPECT_EQ(reply->time - platform.waitBegins[0], 300);
  EXPECT_EQ(platform.WaitCursorEnds(), 1);

  ASSERT_TRUE(platform.TimerArmed(kRippleTimer));
  const Position replied = position();
  for (Cell cell : replied.LegalCells()) Click(cell);
  EXPECT_EQ(position(), replied);
  platform.RunUntilSettled();
  EXPECT_EQ(position(), replied);
  EXPECT_EQ(platform.WaitCursorBegins(), 1);
  EXPECT_FALSE(view.flow().Busy());
}

}  // namespace
}  // namespace soribe::testing
