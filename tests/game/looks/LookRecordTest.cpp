// The look the player has on, read from the running match.
#include "looks/LookRecord.h"

#include <gtest/gtest.h>

#include "game/wardrobe/WardrobeFixture.h"
#include "match/AIController.h"
#include "menus/CheckIfTestBuild.h"

using namespace velmora;

namespace {

class LookRecordTest : public WardrobeFixture {
 protected:
  /// Wears the last offered item of a category; returns its position in the level's list.
  int wearLast(Category c) {
    open(c);
    std::vector<int> offered = built(c);
    EXPECT_FALSE(offered.empty());
    if (offered.empty()) return -1;
    ItemHandler* h = handler(c, offered.back());
    h->Switch();
    EXPECT_TRUE(h->isWorn());
    return offered.back();
  }
};

TEST_F(LookRecordTest, IsEmptyOutsideAMatch) {
  load("Empty", [] {});
  EXPECT_FALSE(currentLook().has_value());
}

TEST_F(LookRecordTest, ListsEachWornItemByCategoryAndPositionWithTheScoreTheKeysSum) {
  settings.SetString("username", "Mira");
  settings.SetInt("selectedModel", 2);
  startMatch();
  CheckIfTestBuild::instance()->testBuild = true;
  const int top = wearLast(Category::Top);
  const int hair = wearLast(Category::Hair);
  const int earrings = wearLast(Category::Earrings);  // a two-sided layer
  // Shoes taken off again are neither part of the look nor of its score.
  const int shoes = wearLast(Category::Shoes);
  handler(Category::Shoes, shoes)->Switch();

  std::optional<LookRecord> look = currentLook();
  ASSERT_TRUE(look.has_value());
  EXPECT_EQ(look->levelIndex, 0);
  EXPECT_EQ(look->levelName, level.objectiveText);
  EXPECT_EQ(look->model, 2);
  EXPECT_EQ(look->playerName, "Mira");
  EXPECT_EQ(look->date, "2026-12-23 10:00");
  EXPECT_EQ(look->items, (std::vector<LookItem>{{"top", top}, {"hair", hair}, {"earrings", earrings}}));
  EXPECT_EQ(look->playerScore, 25 + 35 + 37);
  EXPECT_EQ(look->opponentScore, AIController::instance->AIScore);
  EXPECT_EQ(look->won, look->playerScore >= look->opponentScore);
}

TEST_F(LookRecordTest, ItemSpritesOfALevelListByCategoryName) {
  startMatch();
  std::vector<std::string> tops = levelItemSprites(0, "top");
  ASSERT_EQ(tops.size(), level.tops.size());
  EXPECT_EQ(tops.front(), level.tops.front().item);
  EXPECT_TRUE(levelItemSprites(0, "cape").empty());
  EXPECT_TRUE(levelItemSprites(7, "top").empty());
  EXPECT_TRUE(levelItemSprites(-1, "top").empty());
}

}  // namespace
