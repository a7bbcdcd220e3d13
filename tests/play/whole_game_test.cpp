#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/engine_run.h"
#include "tests/support/play_fixture.h"

namespace soribe::testing {
namespace {

bool IsAnnouncement(const Box& box) {
  for (const char* text :
       {shown::kYouWin, shown::kComputerWins, shown::kPlayer1Wins, shown::kPlayer2Wins})
    if (box == Box{text, MessageButtons::kYesNo}) return true;
  return false;
}

class WholeGameTest : public PlayTest {
 protected:
  // Clicks a legal cell of the player to move (chosen by `pick` among
  // them) until the game is decided; checks the counts after every click.
  template <typename Pick>
  void PlayOut(Pick pick) {
    for (int clicks = 0; clicks < 64; ++clicks) {
      const std::vector<Cell> legal = position().LegalCells();
      ASSERT_FALSE(legal.empty()) << "a human is to move without a legal cell";
      const Cell cell = legal[pick(legal.size())];
      const int discs = position().Discs();
      const std::size_t boxes = Boxes().size();
      Click(cell);
      EXPECT_NE(position().At(cell), kEmpty);
      EXPECT_GT(position().Discs(), discs);
      ExpectConsistent(position());
      if (Boxes().size() > boxes && IsAnnouncement(Boxes().back())) return;
      // Replies and passes drew only what changed; the result is the whole
      // picture of the game.
      EXPECT_TRUE(ShownAsRepainted()) << "after click " << clicks;
    }
    FAIL() << "the game did not end";
  }

  std::size_t CountBoxes(const Box& box) const {
    const auto& boxes = Boxes();
    return static_cast<std::size_t>(std::count(boxes.begin(), boxes.end(), box));
  }
};

TEST_F(WholeGameTest, OnePlayerGameEndsWithTheAnnouncementOfTheLeader) {
  Start(false);
  PlayOut([](std::size_t) { return std::size_t{0}; });
  const Position& p = position();
  // The computer moves after every human move that leaves it a move.
  EXPECT_GT(platform.WaitCursorBegins(), 20);
  EXPECT_EQ(platform.WaitCursorBegins(), platform.WaitCursorEnds());
  // With the first legal cell every time, the human runs out of moves and
  // the computer plays on alone.
  EXPECT_GT(CountBoxes({shown::kPleasePass, MessageButtons::kOk}), 0u);
  for (const Box& box : BoxesFrom(1)) {
    const bool pass = box == Box{shown::kPleasePass, MessageButtons::kOk} ||
                      box == Box{shown::kComputerPasses, MessageButtons::kOk};
    EXPECT_TRUE(pass || IsAnnouncement(box)) << box.text;
  }
  ASSERT_NE(p.Count(kPlayer1), p.Count(kPlayer2));
  EXPECT_EQ(Boxes().back().text,
            p.Count(kPlayer1) > p.Count(kPlayer2) ? shown::kYouWin : shown::kComputerWins);
  // The depth grew in the ending and never beyond the search's nine plies.
  EXPECT_GT(view.flow().depth(), view.flow().level());
  EXPECT_LE(view.flow().depth(), 9);
}

TEST_F(WholeGameTest, EngineAndWindowPlayTheSameGame) {
  Start(false);
  PlayOut([](std::size_t) { return std::size_t{0}; });
  const auto r = RunEngine("play --level 1 --human first");
  ASSERT_EQ(r.status, 0);
  const std::string end = "end " + std::to_string(position().Count(kPlayer1)) + " " +
                          std::to_string(position().Count(kPlayer2)) + "\n";
  EXPECT_TRUE(r.out.ends_with(end)) << r.out;
  std::size_t enginePasses = 0;
  for (std::size_t at = r.out.find("1 pass"); at != std::string::npos;
       at = r.out.find("1 pass", at + 1))
    ++enginePasses;
  EXPECT_EQ(CountBoxes({shown::kPleasePass, MessageButtons::kOk}), enginePasses);
}

TEST_F(WholeGameTest, TwoPlayerGameWithPassesAnnouncesPlayers) {
  Start(true);
  // This generator's game has two passes on the way.
  RuntimeRand rand(19);
  PlayOut([&rand](std::size_t n) { return static_cast<std::size_t>(rand()) % n; });
  EXPECT_EQ(platform.WaitCursorBegins(), 0);
  EXPECT_EQ(CountBoxes({shown::kPleasePass, MessageButtons::kOk}), 2u);
  EXPECT_EQ(Boxes().back(), (Box{shown::kPlayer1Wins, MessageButtons::kYesNo}));
  for (const Box& box : BoxesFrom(1)) {
    EXPECT_NE(box.text, shown::kComputerPasses);
    EXPECT_NE(box.text, shown::kYouWin);
    EXPECT_NE(box.text, shown::kComputerWins);
  }
}

}  // namespace
}  // namespace soribe::testing
