// The score card explains the result with the numbers the score is made of.
#include "match/ScoreCard.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "game/match/MatchFixture.h"
#include "audio/AudioPool.h"
#include "match/MatchSession.h"
#include "match/References.h"

using namespace velmora;

namespace {

class ScoreCardTest : public MatchFixture {};

// Every text below an object, depth first.
void textsBelow(const engine::GameObject* o, std::vector<const engine::Text*>& out) {
  if (const engine::Text* t = o->GetComponent<engine::Text>()) out.push_back(t);
  for (const auto& c : o->children()) textsBelow(c.get(), out);
}

TEST_F(ScoreCardTest, AfterTheRevealItShowsEachCategorysPointsTheWornItemAndTheOpponentsPlan) {
  startMatch();
  ScoreCard* card = ScoreCard::instance.get();
  EXPECT_EQ(card, nullptr);  // hidden until the reveal
  // The look as the handlers leave it: a dress worn, a top put on and taken off again.
  wear("DressPoints", 50);
  wear("TopPoints", 25);
  wear("LipstickPoints", 30);
  References::instance->dressReference->sprite = "items/dress/03";
  References::instance->lipsNew->sprite = "items/lipstick/02";
  match().AIReadyTime = {3};
  match().showSubmitPanel();
  seconds(4.5);
  card = ScoreCard::instance.get();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->total(), match().GirlScore);
  EXPECT_EQ(card->total(), 105);
  ASSERT_EQ(card->lines().size(), 18u);
  EXPECT_EQ(card->line("DressPoints")->icon, "icons/dress/03");
  EXPECT_EQ(card->line("TopPoints")->points, 25);
  EXPECT_EQ(card->line("TopPoints")->icon, "");  // taken off: still counted, no icon
  EXPECT_EQ(card->line("LipstickPoints")->icon, "icons/lipstick/02");
  EXPECT_EQ(card->line("ShoesPoints")->points, 0);
  EXPECT_EQ(card->aiTotal(), match().AIScore);
  EXPECT_EQ(card->aiPlan(), enumName(AIController::instance->plan()));
  EXPECT_EQ(card->aiCategories().rfind("dress", 0), 0u);
  std::string worn;
  for (const AIController::Piece& p : AIController::instance->wornOnStage()) worn += (worn.empty() ? "" : ", ") + p.category;
  EXPECT_EQ(card->aiCategories(), worn);

  // What the player sees: the category's hint where it was left empty, none where it scored.
  engine::GameObject* shoes = card->gameObject()->Find("Body/Categories/ShoesPoints");
  engine::GameObject* dress = card->gameObject()->Find("Body/Categories/DressPoints");
  ASSERT_NE(shoes, nullptr);
  ASSERT_NE(dress, nullptr);
  EXPECT_EQ(shoes->Find("Line/Words/Points")->GetComponent<engine::Text>()->text, "0");
  EXPECT_FALSE(shoes->Find("Line/Words/Hint")->GetComponent<engine::Text>()->text.empty());
  EXPECT_TRUE(dress->Find("Line/Words/Hint")->GetComponent<engine::Text>()->text.empty());
  EXPECT_EQ(dress->Find("Line/Icon")->GetComponent<engine::Image>()->sprite, "icons/dress/03");

  // Nothing on the card is smaller than 24 px at the reference size.
  std::vector<const engine::Text*> texts;
  textsBelow(card->gameObject(), texts);
  EXPECT_GT(texts.size(), 18u * 3);
  for (const engine::Text* t : texts) EXPECT_GE(t->fontSize, 24) << t->gameObject()->name << " \"" << t->text << "\"";
}

TEST_F(ScoreCardTest, TheTotalCountsUpWithATickOnceTheCardIsInAndStandsStillBeforeTheResult) {
  startMatch();
  wear("DressPoints", 50);
  wear("ShoesPoints", 45);
  wear("LipstickPoints", 30);
  const int ticks = SoundStats::count("tallyTick");
  match().AIReadyTime = {3};
  match().showSubmitPanel();
  // The reveal comes 4 s after the tap; the card fades in over its first 0.6 s.
  seconds(4.1);
  ScoreCard* card = ScoreCard::instance.get();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->shownTotal(), 0);
  EXPECT_FALSE(card->tallied());
  EXPECT_EQ(SoundStats::count("tallyTick"), ticks);
  // Halfway, some of the lines are in and the figure is between them.
  seconds(1.0);
  EXPECT_GT(card->shownTotal(), 0);
  EXPECT_LT(card->shownTotal(), 125);
  // Within a second of the fade the count has landed, two seconds and more before the result.
  seconds(0.6);
  EXPECT_TRUE(card->tallied());
  EXPECT_EQ(card->shownTotal(), 125);
  EXPECT_EQ(card->gameObject()->Find("Body/Head/GirlTotal")->GetComponent<engine::Text>()->text, "125");
  EXPECT_GT(SoundStats::count("tallyTick"), ticks);
  EXPECT_FALSE(active(match().WinPanel));
  seconds(2.0);
  EXPECT_FALSE(active(match().WinPanel));
  EXPECT_EQ(card->shownTotal(), 125);
}

TEST_F(ScoreCardTest, ANothingScoredLookStillTicksOnceAtZero) {
  startMatch();
  const int ticks = SoundStats::count("tallyTick");
  match().AIReadyTime = {3};
  match().showSubmitPanel();
  seconds(6.0);
  ScoreCard* card = ScoreCard::instance.get();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->tallied());
  EXPECT_EQ(card->shownTotal(), 0);
  EXPECT_EQ(SoundStats::count("tallyTick"), ticks + 1);
}

struct StoreCase {
  const char* name;
  int32_t dress, top;
  int32_t total;
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.name; }
class ScoreCardStoreTest : public ScoreCardTest, public ::testing::WithParamInterface<StoreCase> {};

// Whatever the store holds, the card, the submit screen and the session show one score: the
// session's, summed once under the score's overflow rule, and the count lands on it.
TEST_P(ScoreCardStoreTest, TheCardShowsTheSessionsScoreAndTheCountLandsOnIt) {
  const StoreCase& c = GetParam();
  startMatch();
  wear("DressPoints", c.dress);
  wear("TopPoints", c.top);
  match().AIReadyTime = {3};
  match().showSubmitPanel();
  seconds(6.0);
  ScoreCard* card = ScoreCard::instance.get();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(MatchSession::current(), nullptr);
  EXPECT_EQ(card->total(), c.total);
  EXPECT_EQ(match().GirlScore, c.total);
  EXPECT_EQ(MatchSession::current()->score(), c.total);
  EXPECT_EQ(card->line("DressPoints")->points, c.dress);
  EXPECT_EQ(card->line("TopPoints")->points, c.top);
  EXPECT_TRUE(card->tallied());
  EXPECT_EQ(card->shownTotal(), c.total);
}

INSTANTIATE_TEST_SUITE_P(
    Store, ScoreCardStoreTest,
    ::testing::Values(StoreCase{"Plain", 50, 25, 75},
                      StoreCase{"PastTheTop", std::numeric_limits<int32_t>::max(), 25, std::numeric_limits<int32_t>::max()},
                      StoreCase{"PastTheFloor", std::numeric_limits<int32_t>::min(), -25, std::numeric_limits<int32_t>::min()},
                      StoreCase{"BelowZero", 50, -100, -50}),
    [](const ::testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

}  // namespace
