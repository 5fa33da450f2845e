// The opponent's rules: what each plan draws and scores, the draw rule, pool widening.
#include "match/AIController.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Random.h"
#include "game/match/MatchFixture.h"
#include "match/References.h"

using namespace velmora;

namespace {

class AIControllerTest : public MatchFixture {};

// The renderers each plan dresses, by registry field, and its score. The top and bottom a plan
// draws are on hidden objects, so what shows is the dress.
struct PlanCase {
  LevelsSO::AIState plan;
  std::vector<References::Renderer References::*> drawn;
  int score;
};

TEST_F(AIControllerTest, EachPlanDressesItsRenderersAndFixesItsScore) {
  using R = References;
  const std::vector<PlanCase> cases = {
      {LevelsSO::AIState::onlyFullDress, {&R::AIDress}, 47},
      {LevelsSO::AIState::onlyFullDress2_Shoes_Bags, {&R::AIDress, &R::AIPurse, &R::AIShoes}, 72},
      {LevelsSO::AIState::onlyTop_Bottom, {&R::AIDress, &R::AIBottom, &R::AITop}, 45},
      {LevelsSO::AIState::onlyTop_Bottom2_Shoes_Bags, {&R::AIDress, &R::AIShoes, &R::AIPurse, &R::AITop, &R::AIBottom}, 95},
      {LevelsSO::AIState::fullDressWith2Makeup, {&R::AIDress, &R::lipsAI, &R::AINecklace}, 102},
      {LevelsSO::AIState::fullDressWith2Makeup_Shoes_Bags,
       {&R::AIDress, &R::AIShoes, &R::AIPurse, &R::lipsAI, &R::AIeyeShadowLeft, &R::AIeyeShadowRight}, 155},
      {LevelsSO::AIState::fullDressWith4Makeup,
       {&R::AIDress, &R::lipsAI, &R::AIeyeShadowLeft, &R::AIeyeShadowRight, &R::AIEarringLeft, &R::AIEarringRight}, 123},
      {LevelsSO::AIState::fullDressWith4Makeup_Shoes_Bags,
       {&R::AIDress, &R::AIShoes, &R::AIPurse, &R::lipsAI, &R::AIeyeShadowLeft, &R::AIeyeShadowRight,
        &R::AIEarringLeft, &R::AIEarringRight, &R::AINosepin},
       205},
      {LevelsSO::AIState::fullDressWith6Makeup,
       {&R::AIDress, &R::lipsAI, &R::AIeyeShadowLeft, &R::AIeyeShadowRight, &R::AIEarringLeft, &R::AIEarringRight,
        &R::AINosepin, &R::AINecklace},
       177},
      {LevelsSO::AIState::fullDressWith6Makeup_Shoes_Bags,
       {&R::AIDress, &R::AIPurse, &R::AIShoes, &R::lipsAI, &R::AIeyeShadowLeft, &R::AIeyeShadowRight,
        &R::AINecklace, &R::AIEarringLeft, &R::AIEarringRight, &R::AINosepin},
       215},
  };
  const std::vector<References::Renderer References::*> all = {
      &R::AIDress, &R::AITop, &R::AIBottom, &R::AIPurse, &R::AIShoes, &R::AIeyeShadowLeft, &R::AIeyeShadowRight,
      &R::AIEarringLeft, &R::AIEarringRight, &R::AINecklace, &R::AINosepin};
  // Each plan is found by seeding the one draw made when the opponent is created.
  std::map<int, uint64_t> seedOf;
  for (uint64_t seed = 1; seedOf.size() < 10 && seed < 500; ++seed) {
    engine::Random::seed(seed);
    seedOf.emplace(engine::Random::Range(0, 10), seed);
  }
  ASSERT_EQ(seedOf.size(), 10u);
  startMatch();
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(std::string(enumName(c.plan)));
    engine::Random::seed(seedOf[static_cast<int>(c.plan)]);
    reloadMatch();
    AIController* ai = AIController::instance.get();
    ASSERT_NE(ai, nullptr);
    ASSERT_EQ(ai->plan(), c.plan);
    EXPECT_EQ(ai->AIScore, c.score);
    References& r = *References::instance;
    for (auto field : all) {
      const bool drawn = std::find(c.drawn.begin(), c.drawn.end(), field) != c.drawn.end();
      EXPECT_EQ((r.*field)->sprite.rfind("items/", 0) == 0, drawn) << (r.*field)->gameObject()->name;
    }
    // Both eyes and both ears wear the same picture; the top and bottom objects are hidden.
    EXPECT_EQ(r.AIeyeShadowLeft->sprite, r.AIeyeShadowRight->sprite);
    EXPECT_EQ(r.AIEarringLeft->sprite, r.AIEarringRight->sprite);
    EXPECT_FALSE(r.AITop->gameObject()->activeSelf());
    EXPECT_FALSE(r.AIBottom->gameObject()->activeSelf());
    EXPECT_EQ(ai->outfit().size(), AIController::planCategories(c.plan).size());
    // What she wears on stage is every draw but the top and bottom, which go onto hidden objects.
    std::vector<std::string> expected;
    for (const std::string& category : AIController::planCategories(c.plan))
      if (category != "top" && category != "bottom") expected.push_back(category);
    std::vector<std::string> worn;
    for (const AIController::Piece& p : ai->wornOnStage()) worn.push_back(p.category);
    EXPECT_EQ(worn, expected);
  }
}

struct DrawCase {
  const char* what;
  std::vector<std::string> pool;
  std::string before;
  /// The pictures the renderer may end with.
  std::set<std::string> after;
};

TEST(AIControllerDraw, PutsARandomEntryOnTheRendererAndTheFirstForAnEmptyOne) {
  const std::vector<DrawCase> cases = {
      {"a single picture", {"items/dress/03"}, "", {"items/dress/03"}},
      {"an empty entry gives the first", {"items/dress/04", ""}, "", {"items/dress/04"}},
      // With the first entry empty too, the renderer is left without a picture.
      {"an empty first entry", {"", "items/dress/05"}, "old", {"", "items/dress/05"}},
      {"any entry", {"items/dress/01", "items/dress/02", "items/dress/03"}, "", {"items/dress/01", "items/dress/02", "items/dress/03"}},
      {"an empty pool keeps the picture", {}, "items/dress/09", {"items/dress/09"}},
  };
  for (const DrawCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      engine::Random::seed(seed);
      engine::SpriteRenderer r;
      r.sprite = c.before;
      const std::string put = AIController::drawInto(c.pool, &r);
      EXPECT_EQ(put, r.sprite);
      EXPECT_TRUE(c.after.count(r.sprite)) << r.sprite;
    }
  }
}

TEST(AIControllerDraw, EveryPlanIsDrawnAboutATenthOfTheTime) {
  std::map<int, int> counts;
  engine::Random::seed(2026);
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) ++counts[engine::Random::Range(0, 10)];
  ASSERT_EQ(counts.size(), 10u);
  for (auto [plan, n] : counts) EXPECT_NEAR(n, draws / 10, draws / 10 * 0.08) << plan;
}

TEST(AIControllerPools, WideningAppendsUnlockedPicturesMissingFromThePoolsOnce) {
  LevelsSO level;
  level.fullDress.resize(3);
  level.fullDress[0].item = "items/dress/00";  // already in the pool
  level.fullDress[1].item = "items/dress/01";
  level.fullDress[2].item = "items/dress/02";
  level.fullDress[2].locked = true;  // only unlocked items join the pool
  level.tops.resize(1);
  level.tops[0].item = "items/top/05";
  level.blush.resize(1);
  level.blush[0].item = "items/blush/01";  // blush pools are not widened
  level.AiItemsassign.dress = {"items/dress/00"};
  AIController::widenPools(level);
  EXPECT_EQ(level.AiItemsassign.dress, (std::vector<std::string>{"items/dress/00", "items/dress/01"}));
  EXPECT_EQ(level.AiItemsassign.top, (std::vector<std::string>{"items/top/05"}));
  EXPECT_TRUE(level.AiItemsassign.blush.empty());
  // An item unlocked later joins at the next widening; a second widening adds nothing else.
  level.fullDress[2].locked = false;
  AIController::widenPools(level);
  AIController::widenPools(level);
  EXPECT_EQ(level.AiItemsassign.dress,
            (std::vector<std::string>{"items/dress/00", "items/dress/01", "items/dress/02"}));
}

TEST_F(AIControllerTest, TheSameLevelTwiceInARunWidensItsPoolsOnlyOnce) {
  startMatch();
  const std::vector<std::string> once = References::instance->level(0)->AiItemsassign.dress;
  reloadMatch();
  EXPECT_EQ(References::instance->level(0)->AiItemsassign.dress, once);
}

}  // namespace
