/*
 * Pins down how the headless platform behaves, so that tests built on it can rely on exact
 * results. Time is simulated: it starts at 0 and moves on when a test runs the clock, which ticks
 * the armed timers on the way. Posted tasks, the ends of background work and the answers to
 * questions wait in a queue until RunPosted, while message boxes take their answers from a script
 * filled beforehand. Files live in memory, and text is drawn in cells of fixed size, so both can
 * be compared byte by byte or pixel by pixel.
 */
#include "platform/headless_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless_font.h"
#include "tests/support/button_printers.h"

namespace soribe {
namespace {

using Call = HeadlessPlatform::MessageBoxCall;

TEST(HeadlessPlatform, WindowIsTheViewClientArea) {
  HeadlessPlatform p;
  EXPECT_EQ(p.Window().Width(), 610);
  EXPECT_EQ(p.Window().Height(), 477);
}

// Each tick of a timer, with the time it came at.
struct Tick {
  std::string timer;
  long at;
  friend bool operator==(const Tick&, const Tick&) = default;
};

// The callbacks made here hold `this` and write to `ticks`, so a timer must not outlive the
// fixture. The tests keep their timers in local variables, which are gone before the fixture is
// destroyed.
struct TimedPlatform : ::testing::Test {
  // A timer that logs its ticks; `once` stops it at its first.
  std::unique_ptr<Timer> Make(const std::string& name, TimerKind kind, bool once = false) {
    // The callback has to stop a timer that does not exist yet when the callback is written. It
    // therefore shares this slot, which is filled once CreateTimer returns; a one-shot timer must
    // not tick before that. The slot holds a plain pointer, so the timer is still owned by the
    // caller alone.
    auto timer = std::make_shared<Timer*>(nullptr);
    std::unique_ptr<Timer> made = p.CreateTimer(name, kind, [this, name, timer, once] {
      ticks.push_back({name, p.Now()});
      if (once) (*timer)->Stop();
    });
    *timer = made.get();
    return made;
  }
  HeadlessPlatform p;
  std::vector<Tick> ticks;
};

// Inside a callback the clock shows the moment the tick was due. The next ticks would fall at 12
// and 14, beyond the run, yet the clock still ends at 10 and not at the last tick.
TEST_F(TimedPlatform, TimersTickInTheOrderTheyFallDueAndTimeJumpsToEach) {
  const auto ripple = Make("ripple", TimerKind::kPacing);
  const auto think = Make("think", TimerKind::kPacing);
  ripple->Start(3);
  think->Start(7);
  p.RunFor(10);
  const std::vector<Tick> expected = {{"ripple", 3}, {"ripple", 6}, {"think", 7}, {"ripple", 9}};
  EXPECT_EQ(ticks, expected);
  EXPECT_EQ(p.Now(), 10);
}

// Once `think` has stopped itself at 300, only the blinking timer is armed and the run ends there,
// so `hints` never reaches its first tick at 500. Waiting for blinking timers too would not end,
// as they keep repeating.
TEST_F(TimedPlatform, SettlingRunsUntilOnlyBlinkingTimersAreLeft) {
  const auto hints = Make("hints", TimerKind::kBlinking);
  const auto think = Make("think", TimerKind::kPacing, true);
  hints->Start(500);
  think->Start(300);
  p.RunUntilSettled();
  const std::vector<Tick> expected = {{"think", 300}};
  EXPECT_EQ(ticks, expected);
  EXPECT_TRUE(p.TimerArmed("hints"));
  EXPECT_FALSE(p.TimerArmed("think"));
}

TEST_F(TimedPlatform, SettlingGivesUpOnATimerThatNeverStops) {
  const auto ripple = Make("ripple", TimerKind::kPacing);
  ripple->Start(3);
  // The limit is a span of time and includes its last moment: ticks at 3, 6, ... 30 make ten.
  p.RunUntilSettled(30);
  EXPECT_EQ(ticks.size(), 10u);
  EXPECT_TRUE(p.TimerArmed("ripple"));
}

TEST_F(TimedPlatform, RestartingStartsTheIntervalAfresh) {
  const auto think = Make("think", TimerKind::kPacing, true);
  think->Start(300);
  p.RunFor(200);
  // The second start, at 200, replaces the first, so the tick moves from 300 to 500. At 400 the
  // log must still be empty.
  think->Start(300);
  p.RunFor(200);
  EXPECT_TRUE(ticks.empty());
  p.RunFor(100);
  const std::vector<Tick> expected = {{"think", 500}};
  EXPECT_EQ(ticks, expected);
}

// A timer that goes is forgotten: it neither ticks nor counts as armed.
TEST_F(TimedPlatform, ATimerGoneTicksNoMore) {
  auto ripple = Make("ripple", TimerKind::kPacing);
  ripple->Start(3);
  // The owner drops the timer while it is armed, without stopping it first. Left alive, it would
  // have ticked at 3, 6 and 9.
  ripple.reset();
  p.RunFor(10);
  EXPECT_TRUE(ticks.empty());
  EXPECT_FALSE(p.TimerArmed("ripple"));
}

TEST_F(TimedPlatform, AFiredTimerRunsItsCallbackNow) {
  const auto hints = Make("hints", TimerKind::kBlinking);
  // Firing needs no earlier Start and does not move the clock, hence the tick at 0.
  p.FireTimer("hints");
  const std::vector<Tick> expected = {{"hints", 0}};
  EXPECT_EQ(ticks, expected);
}

TEST(HeadlessTasks, BackgroundWorkRunsAtOnceAndItsEndComesAfterEarlierPosts) {
  HeadlessPlatform p;
  std::vector<std::string> log;
  p.Post([&] { log.push_back("posted"); });
  // The work has finished when this call returns, but its end is queued behind the task posted
  // before it. Callers must not expect the end to have been handled yet.
  p.RunInBackground([&] { log.push_back("work"); }, [&] { log.push_back("done"); });
  EXPECT_EQ(log, std::vector<std::string>{"work"});
  p.RunPosted();
  EXPECT_EQ(log, (std::vector<std::string>{"work", "posted", "done"}));
}

TEST(HeadlessMessageBox, YesNoAnswersComeFromTheScriptThenNo) {
  HeadlessPlatform p;
  p.QueueAnswer(StandardButton::kYes);
  p.QueueAnswer(StandardButton::kNo);
  p.QueueAnswer(StandardButton::kYes);
  EXPECT_EQ(p.ShowMessage("a", MessageButtons::kYesNo), StandardButton::kYes);
  // An OK box leaves the script alone.
  EXPECT_EQ(p.ShowMessage("b", MessageButtons::kOk), StandardButton::kOk);
  EXPECT_EQ(p.ShowMessage("c", MessageButtons::kYesNo), StandardButton::kNo);
  EXPECT_EQ(p.ShowMessage("d", MessageButtons::kYesNo), StandardButton::kYes);
  // The script is used up by now, so the answer falls back to No.
  EXPECT_EQ(p.ShowMessage("e", MessageButtons::kYesNo), StandardButton::kNo);
  EXPECT_TRUE(p.PendingAnswers().empty());
  const std::vector<Call> expected = {{"a", MessageButtons::kYesNo},
                                      {"b", MessageButtons::kOk},
                                      {"c", MessageButtons::kYesNo},
                                      {"d", MessageButtons::kYesNo},
                                      {"e", MessageButtons::kYesNo}};
  EXPECT_EQ(p.MessageBoxes(), expected);
}

// A question returns at once; its answer comes when the posted tasks run.
TEST(HeadlessMessageBox, AQuestionIsAnsweredThroughTheEventLoop) {
  HeadlessPlatform p;
  p.QueueAnswer(StandardButton::kYes);
  std::vector<StandardButton> answers;
  p.Ask("a", MessageButtons::kYesNo, [&](StandardButton b) { answers.push_back(b); });
  // The OK question takes nothing from the script, and its answer too waits for the queue, behind
  // that of the first.
  p.Ask("b", MessageButtons::kOk, [&](StandardButton b) { answers.push_back(b); });
  EXPECT_TRUE(answers.empty());
  p.RunPosted();
  EXPECT_EQ(answers, (std::vector<StandardButton>{StandardButton::kYes, StandardButton::kOk}));
  EXPECT_EQ(p.MessageBoxes(),
            (std::vector<Call>{{"a", MessageButtons::kYesNo}, {"b", MessageButtons::kOk}}));
}

TEST(HeadlessTimer, RecordsStartingAndStopping) {
  HeadlessPlatform p;
  const auto timer = p.CreateTimer("hints", TimerKind::kBlinking, [] {});
  EXPECT_FALSE(p.TimerArmed("hints"));
  timer->Start(500);
  EXPECT_TRUE(p.TimerArmed("hints"));
  EXPECT_TRUE(timer->IsActive());
  timer->Stop();
  EXPECT_FALSE(p.TimerArmed("hints"));
  // Creating the timer leaves no entry, and stopping is logged with an interval of 0, not the 500
  // it ran at.
  const std::vector<HeadlessPlatform::TimerCall> expected = {{true, "hints", 500},
                                                             {false, "hints", 0}};
  EXPECT_EQ(p.TimerLog(), expected);
}

TEST(HeadlessWaitCursor, CountsBeginsAndEnds) {
  HeadlessPlatform p;
  p.SetBusyCursor(true);
  // A repeated begin counts again although the cursor is already busy, so a begin without its end
  // shows as a difference between the two counts.
  p.SetBusyCursor(true);
  p.SetBusyCursor(false);
  EXPECT_EQ(p.WaitCursorBegins(), 2);
  EXPECT_EQ(p.WaitCursorEnds(), 1);
}

TEST(HeadlessRand, IsTheUnseededRuntimeGenerator) {
  HeadlessPlatform p;
  // The exact values matter, because tests can then foresee choices made from random numbers; the
  // turn tests rely on the same first value, 41.
  EXPECT_EQ(p.RandomNumber(), 41);
  EXPECT_EQ(p.RandomNumber(), 18467);
  EXPECT_EQ(p.RandomNumber(), 6334);
}

TEST(HeadlessFiles, ReadWhatWasWrittenAndNothingWhenAbsent) {
  HeadlessPlatform p;
  EXPECT_FALSE(p.ReadFile("Set.ini", 18).has_value());
  ASSERT_TRUE(p.WriteFile("Set.ini", {1, 2, 3}));
  // The second argument is an upper limit: asking for 18 bytes of a 3-byte file gives the 3 there
  // are.
  EXPECT_EQ(p.ReadFile("Set.ini", 18), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST(HeadlessFiles, ReadsNoMoreThanAsked) {
  HeadlessPlatform p;
  p.Files()["Set.ini"] = {1, 2, 3, 4, 5};
  EXPECT_EQ(p.ReadFile("Set.ini", 2), (std::vector<std::uint8_t>{1, 2}));
  // Reading nothing from a file that exists gives an empty vector, which differs from the empty
  // optional of an absent file.
  EXPECT_EQ(p.ReadFile("Set.ini", 0), std::vector<std::uint8_t>{});
}

TEST(HeadlessFiles, FailingWriteLeavesTheOldFile) {
  HeadlessPlatform p;
  p.Files()["Set.ini"] = {4, 5};
  // A refused write must neither shorten the existing file nor create a new one.
  p.SetWritesFail(true);
  EXPECT_FALSE(p.WriteFile("Set.ini", {9}));
  EXPECT_FALSE(p.WriteFile("Other", {9}));
  EXPECT_EQ(p.ReadFile("Set.ini", 18), (std::vector<std::uint8_t>{4, 5}));
  EXPECT_FALSE(p.ReadFile("Other", 18).has_value());
}

// The line height in pixels, then whether the strokes are bold.
constexpr TextFont kLine12 = {12, false};
// The cell of a character at 12-pixel lines, where a glyph pixel is a
// screen pixel: 7 glyph pixels wide, one line high.
constexpr int kCellWidth = 7;
constexpr int kCellHeight = 12;

TEST(HeadlessText, OpaqueCellsOfFixedSize) {
  HeadlessPlatform p;
  Surface s(40, 20, MakeRgb(0, 0, 255));
  p.DrawText(s, 2, 3, "10", kLine12, MakeRgb(255, 255, 255), MakeRgb(0, 0, 0));
  int white = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) {
      // Two cells from (2, 3) cover x 2 to 15 and y 3 to 14. No blue may remain in there, so new
      // text fully covers what was drawn before.
      const bool inBox = x >= 2 && x < 2 + 2 * kCellWidth && y >= 3 && y < 3 + kCellHeight;
      const Rgb c = s.GetPixel(x, y);
      if (!inBox)
        EXPECT_EQ(c, MakeRgb(0, 0, 255)) << x << "," << y;
      else if (c == MakeRgb(255, 255, 255))
        ++white;
      else
        EXPECT_EQ(c, 0u) << x << "," << y;
    }
  // Without this a box of plain background would pass.
  EXPECT_GT(white, 0);
}

TEST(HeadlessText, DistinctDigitsDrawDistinctPictures) {
  HeadlessPlatform p;
  std::vector<Surface> pictures;
  for (char d = '0'; d <= '9'; ++d) {
    Surface s(kCellWidth, kCellHeight);
    p.DrawText(s, 0, 0, std::string(1, d), kLine12, 0xffffff, 0);
    for (const Surface& earlier : pictures) EXPECT_NE(s, earlier) << d;
    pictures.push_back(s);
  }
}

TEST(HeadlessText, EachCharacterTakesOneCellWhateverItsEncoding) {
  HeadlessPlatform p;
  Surface s(100, 20, MakeRgb(1, 1, 1));
  p.DrawText(s, 0, 0, "ソリベ", kLine12, 0xffffff, 0);  // three characters of three bytes each
  // Three cells end at x 20. Counting bytes instead of characters would give nine cells and paint
  // over x 21 as well.
  EXPECT_EQ(s.GetPixel(3 * kCellWidth - 1, 0), 0u);
  EXPECT_EQ(s.GetPixel(3 * kCellWidth, 0), MakeRgb(1, 1, 1));
}

// The columns and rows where `s` is not black: left, top, right, bottom,
// inclusive.
std::array<int, 4> InkBounds(const Surface& s) {
  // The bounds start inside out, so the first inked pixel sets all four. A wholly black surface
  // returns them unchanged, with -1 for right and bottom.
  std::array<int, 4> b = {s.Width(), s.Height(), -1, -1};
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.GetPixel(x, y) != 0u)
        b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
  return b;
}

// Lines of 20 pixels draw each glyph pixel as 2 × 2, 14 pixels wide a cell,
// so two digits fill most of a 32 × 20 box; bold strokes are one pixel wider.
TEST(HeadlessText, TallerLinesScaleTheGlyphsAndBoldWidensTheStrokes) {
  HeadlessPlatform p;
  Surface regular(32, 20), bold(32, 20);
  p.DrawText(regular, 0, 0, "8", {20, false}, 0xffffff, 0);
  p.DrawText(bold, 0, 0, "8", {20, true}, 0xffffff, 0);
  // Ten pixels across and fourteen down are five by seven glyph pixels, each doubled. Bold adds
  // one screen pixel on the right, not a whole glyph pixel.
  EXPECT_EQ(InkBounds(regular), (std::array<int, 4>{2, 2, 11, 15}));
  EXPECT_EQ(InkBounds(bold), (std::array<int, 4>{2, 2, 12, 15}));
  EXPECT_EQ(bold.GetPixel(4, 2), 0xffffffu);  // the top bar's left end grows to the right
  EXPECT_EQ(regular.GetPixel(4, 2), 0xffffffu);
  EXPECT_EQ(regular.GetPixel(2, 4), 0xffffffu);
  // The left stroke covers x 2 and 3 in the regular face; bold reaches x 4 as well.
  EXPECT_EQ(regular.GetPixel(4, 4), 0u);
  EXPECT_EQ(bold.GetPixel(4, 4), 0xffffffu);

  // Blue marks what was not drawn on. The two cells end at x 27 and y 19, as bold widens the
  // strokes but not the cells.
  Surface two(40, 24, MakeRgb(0, 0, 255));
  p.DrawText(two, 0, 0, "88", {20, true}, 0xffffff, 0);
  EXPECT_EQ(two.GetPixel(27, 19), 0u);                 // the second cell's corner
  EXPECT_EQ(two.GetPixel(28, 0), MakeRgb(0, 0, 255));  // and nothing beyond it
  EXPECT_EQ(two.GetPixel(0, 20), MakeRgb(0, 0, 255));
}

}  // namespace
}  // namespace soribe
