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
      {"full_even_draws_twice",
       true,
       kFullEven,
       1,
       {3, 3},
       {{shown::kDraw, MessageButtons::kOk},
        {shown::kDraw, MessageButtons::kOk},
        {shown::kPlayer1MovesFirst, MessageButtons::kYesNo}}},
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
  const Surface& tiles = view.painter().sprites().tiles;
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

// The flow's events, one line each, as the view would receive them. Moves
// are shown at once unless `holdMoves`; a won game is not restarted.
class EventLog : public TurnEvents {
 public:
  void InputTaken() override { lines.push_back("taken"); }
  void InputAwaited() override { lines.push_back("awaited"); }
  void MoveMade(const MoveResult& move) override {
    lines.push_back("moved " + std::to_string(move.placed.x) + "," + std::to_string(move.placed.y) +
                    " by " + std::to_string(move.player));
    if (!holdMoves) flow->MoveShown();
  }
  void ScoresChanged() override { lines.push_back("scores"); }
  void MustPass(int player) override { lines.push_back("must pass " + std::to_string(player)); }
  void TurnPassed() override { lines.push_back("passed"); }
  bool ProgressShown() const override { return false; }
  void ThinkingStarted() override { lines.push_back("thinking"); }
  void ThinkingProgress(int, int) override { lines.push_back("progress"); }
  void SearchFinished() override { lines.push_back("search done"); }
  void ThinkingFinished() override { lines.push_back("think over"); }
  bool AskNewGame(int winner) override {
    lines.push_back("ask " + std::to_string(winner));
    return false;
  }
  void AnnounceDraw() override { lines.push_back("draw"); }
  void RestartRequested() override { lines.push_back("restart"); }

  TurnFlow* flow = nullptr;
  bool holdMoves = false;
  std::vector<std::string> lines;
};

// The turn flow alone, its minimum thinking time on the fake clock.
class FlowTest : public ::testing::Test {
 protected:
  FlowTest() {
    events.flow = &flow;
    platform.SetTimerHandler([this](int id) {
      if (id == kThinkTimer) flow.ThinkTimeElapsed();
    });
  }

  void Play(bool twoPlayer, const Rows& rows, int turn) {
    flow.SetTwoPlayer(twoPlayer);
    flow.SetPosition(FromRows(rows, turn));
    flow.SetPhase(GamePhase::kPlaying);
  }
  void Begin(bool twoPlayer) {
    flow.SetTwoPlayer(twoPlayer);
    flow.NewGame();
    flow.SetPhase(GamePhase::kPlaying);
  }
  // Lines logged from `first` on.
  std::vector<std::string> LinesFrom(std::size_t first) const {
    return {events.lines.begin() + static_cast<std::ptrdiff_t>(first), events.lines.end()};
  }

  HeadlessPlatform platform;
  EventLog events;
  TurnFlow flow{platform, events};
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
       {"taken", "moved 2,0 by 1", "scores", "must pass 2", "passed", "awaited"}},
      {"human_passes_and_the_computer_wins",
       false,
       kPlayer1MustPass,
       1,
       std::nullopt,
       {"taken", "scores", "must pass 1", "passed", "thinking", "search done", "think over",
        "moved 3,0 by 2", "scores", "ask 2", "awaited"}},
      {"player_one_wipes_out",
       true,
       kPlayer1WipesOut,
       1,
       Cell{2, 0},
       {"taken", "moved 2,0 by 1", "scores", "ask 1", "awaited"}},
      {"full_even",
       true,
       kFullEven,
       1,
       Cell{3, 3},
       {"taken", "scores", "draw", "draw", "restart", "awaited"}},
      {"blocked_even",
       true,
       kBlockedEven,
       2,
       std::nullopt,
       {"taken", "scores", "draw", "restart", "awaited"}},
      {"blocked_uneven",
       true,
       kBlockedPlayer1Ahead,
       2,
       std::nullopt,
       {"taken", "scores", "ask 1", "awaited"}},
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
}

INSTANTIATE_TEST_SUITE_P(Positions, FlowEvents, ::testing::ValuesIn(FlowCases()),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(FlowTest, ClickOutsideAGameOnlyTakesAndAwaitsInput) {
  for (GamePhase phase : {GamePhase::kNone, GamePhase::kSetup}) {
    events.lines.clear();
    flow.SetPhase(phase);
    flow.Click(Cell{3, 2});
    EXPECT_EQ(events.lines, (Lines{"taken", "awaited"}));
    EXPECT_EQ(flow.position().Discs(), 0);
  }
}

// In a two-player game a click made while a move is shown waits for it and
// is played after it, as the next player meant.
TEST_F(FlowTest, ClicksWhileAMoveIsShownWaitForIt) {
  Begin(true);
  events.holdMoves = true;
  flow.Click(flow.position().LegalCells()[0]);
  ASSERT_TRUE(flow.Busy());
  const Position shown = flow.position();
  const Cell next = shown.LegalCells()[0];
  const std::size_t logged = events.lines.size();
  flow.Click(next);
  platform.RunUntilSettled();
  EXPECT_EQ(flow.position(), shown);
  EXPECT_EQ(LinesFrom(logged), Lines{});
  flow.MoveShown();
  platform.RunPosted();
  EXPECT_EQ(flow.position().At(next), kPlayer2);
  EXPECT_EQ(flow.position().Discs(), 6);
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
  ASSERT_EQ(after.size(), 5u) << ::testing::PrintToString(after);
  EXPECT_EQ(after[0], "search done");
  EXPECT_EQ(after[1], "think over");
  EXPECT_TRUE(after[2].starts_with("moved ") && after[2].ends_with(" by 2")) << after[2];
  EXPECT_EQ(after[3], "scores");
  EXPECT_EQ(after[4], "awaited");
}

// The computer's opening waits for the handler that asked for it to
// return; until then the flow is busy and takes no click.
TEST_F(FlowTest, TheComputersOpeningComesOnceTheHandlerHasReturned) {
  Begin(false);
  flow.SetSideToMove(kPlayer2);
  flow.ClickOutsideLater();
  EXPECT_TRUE(flow.Busy());
  flow.Click(Cell{3, 2});
  EXPECT_EQ(events.lines, Lines{});
  platform.RunUntilSettled();
  EXPECT_EQ(flow.position().Discs(), 5);
  EXPECT_EQ(flow.position().SideToMove(), kPlayer1);
  EXPECT_EQ(events.lines.front(), "taken");
  EXPECT_EQ(events.lines.back(), "awaited");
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
  void BeginWaitCursor() override {
    waitBegins.push_back(Now());
    HeadlessPlatform::BeginWaitCursor();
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
    DeliverTicks(platform, view);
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
    return Crop(view.painter().sprites().discs, kDiscWidth * type, 0, kDiscWidth, kDiscHeight);
  }
  Surface FlipFrame(int from, int to, int f) {
    const FlipFrames frames = FlipFramesFor(from, to);
    return Crop(view.painter().sprites().flip, kDiscWidth * frames.Column(f),
                kDiscHeight * frames.row, kDiscWidth, kDiscHeight);
  }

  WatchedPlatform platform;
  BoardView view;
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
