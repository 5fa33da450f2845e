// The result's celebration: confetti over the winner, both models in view, and the sounds of a
// win, with the unlock sound only when the win opened the next level.
#include "match/ResultCelebration.h"

#include <gtest/gtest.h>

#include "audio/AudioPool.h"
#include "game/match/MatchFixture.h"
#include "profile/LevelUnlocks.h"

using namespace velmora;

namespace {

class ResultCelebrationTest : public MatchFixture {};

TEST_F(ResultCelebrationTest, TheWinnerStaysInViewUnderConfettiAndOnlyANewlyOpenedLevelSoundsItsUnlock) {
  struct Case {
    const char* what;
    int points;
    bool nextOpenBefore;
    int applause, unlock;
  };
  // The opponent's lowest plan scores 45, so 300 points always win and 0 always lose.
  const Case cases[] = {
      {"a win that opens the next level", 300, false, 1, 1},
      {"a win on a level whose next one is open", 300, true, 1, 0},
      {"a loss", 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.DeleteAll();
    startMatch([&] {
      if (c.nextOpenBefore) settings.SetInt(LevelUnlocks::keyForWin(0), 1);
    });
    wear("DressPoints", c.points);
    const int applause = SoundStats::count("applause");
    const int unlock = SoundStats::count("unlock");
    submitAndFinish(3);
    seconds(0.6);  // the panel's entrance
    ResultCelebration* party = ResultCelebration::instance.get();
    ASSERT_NE(party, nullptr);
    const bool won = c.points > 0;
    EXPECT_EQ(party->won, won);
    EXPECT_TRUE(active(won ? match().WinPanel : match().LosePanel));
    EXPECT_TRUE(party->winnerInView()) << "card top " << party->cardTop() << ", face bottom " << party->winnerFaceBottom();
    EXPECT_TRUE(party->confettiOnWinner());
    EXPECT_EQ(SoundStats::count("applause") - applause, c.applause);
    EXPECT_EQ(SoundStats::count("unlock") - unlock, c.unlock);
    // The card with both totals replaces the score card.
    EXPECT_NE(party->totals->text.find(std::to_string(match().GirlScore)), std::string::npos);
    EXPECT_NE(party->totals->text.find(std::to_string(match().AIScore)), std::string::npos);
  }
}

}  // namespace
