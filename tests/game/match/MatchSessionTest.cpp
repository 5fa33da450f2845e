/*
 * Checks the record a running match keeps of the player's look and the rival's plan. Items are put
 * on through the same handlers a tap uses, and the tests then compare the session with the item,
 * the stored points and the AI controller. The session belongs to one match, so it is there once a
 * match has started and is replaced when the scene loads again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/wardrobe/WardrobeFixture.h"
#include "match/AIController.h"
#include "match/LevelWin_FailScript.h"
#include "match/MatchSession.h"
#include "wardrobe/Reset.h"
#include "wardrobe/Undo1.h"

using namespace velmora;

namespace {

class MatchSessionTest : public WardrobeFixture {
 protected:
  // Looked up on each call, so after a reload it gives the new session. Call it only once a match
  // has started.
  MatchSession& session() { return *MatchSession::current(); }
  ItemHandler* wear(Category c, int index = 0) {
    open(c);
    ItemHandler* h = handler(c, index);
    // This check does not stop the helper, so the null test below is still needed.
    EXPECT_NE(h, nullptr) << categoryInfo(c).key;
    if (h) h->Switch();
    return h;
  }
};

TEST_F(MatchSessionTest, FollowsEveryChangeOfTheLookAndSignalsEachCategoryThatChanged) {
  startMatch();
  ASSERT_NE(MatchSession::current(), nullptr);
  std::vector<Category> changed;
  session().lookChanged.add(this, [&](Category c) { changed.push_back(c); });

  ItemHandler* top = wear(Category::Top);
  ASSERT_NE(session().worn(Category::Top), nullptr);
  EXPECT_EQ(session().worn(Category::Top)->item, top->item().item);
  EXPECT_EQ(changed, std::vector<Category>{Category::Top});

  // A dress takes the top off: both categories change in one tap.
  changed.clear();
  wear(Category::Dress);
  EXPECT_EQ(session().worn(Category::Top), nullptr);
  EXPECT_NE(session().worn(Category::Dress), nullptr);
  EXPECT_EQ(changed.size(), 2u);

  wear(Category::Purse);
  wear(Category::Necklace);
  Undo1::instance->undo();
  EXPECT_EQ(session().worn(Category::Necklace), nullptr);
  EXPECT_EQ(session().wornPoints(), session().score()) << "the session and the points keys agree after undo";
  // The dress removed the top and undo removed the necklace, which leaves two categories to count.
  EXPECT_EQ(session().score(),
            categoryInfo(Category::Dress).itemPoints + categoryInfo(Category::Purse).itemPoints);

  world.FindObjectOfType<Reset>()->ResetCharacterState();
  for (size_t i = 0; i < kCategoryCount; ++i)
    EXPECT_EQ(session().worn(static_cast<Category>(i)), nullptr) << categoryInfo(static_cast<Category>(i)).key;
  EXPECT_EQ(session().wornPoints(), 0);
  EXPECT_EQ(session().score(), LevelWin_FailScript::storedScore());
  // The callback holds a reference to the local list, so it has to go before the test returns.
  session().lookChanged.remove(this);
}

TEST_F(MatchSessionTest, HoldsTheRivalsPlanAsDrawn) {
  startMatch();
  AIController* ai = AIController::instance.get();
  ASSERT_NE(ai, nullptr);
  ASSERT_TRUE(session().rivalPlan().has_value()) << "the plan is drawn when the match starts";
  EXPECT_EQ(*session().rivalPlan(), ai->plan());
  EXPECT_EQ(session().rivalScore(), ai->AIScore);
  ASSERT_EQ(session().rivalOutfit().size(), ai->outfit().size());
  for (size_t i = 0; i < ai->outfit().size(); ++i) EXPECT_EQ(session().rivalOutfit()[i].sprite, ai->outfit()[i].sprite);
}

TEST_F(MatchSessionTest, ANewMatchStartsWithAFreshSession) {
  startMatch();
  wear(Category::Shoes);
  session().setRefusedCategory(Category::Blush);
  world.loadSceneNow("Game1");
  frames(3);
  EXPECT_EQ(session().worn(Category::Shoes), nullptr);
  EXPECT_FALSE(session().refusedCategory().has_value()) << "a refusal belongs to the match it happened in";
}

}  // namespace
