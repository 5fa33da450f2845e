// A look drawn from its record: background, model, items, caption; items gone are left out.
#include "looks/LookPicture.h"

#include <gtest/gtest.h>

#include "ads/AdUnits.h"
#include "catalog/LevelLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/support/GameFixture.h"
#include "match/ModelRig.h"

using namespace velmora;

namespace {

// Builds pictures from look records and compares their sprites with the level library and the
// model rig. The constructor loads the levels first, because a record names its items only by kind
// and number, and these are looked up in the level it points to. build() then makes the picture
// inside a loaded scene, and slot() finds one layer of its model by name. Items that cannot be
// found come back through the missing list, which may be null.
class LookPictureTest : public GameFixture {
 protected:
  LookPictureTest() { LevelLibrary::get().loadFolder(assetRoot() + "/levels"); }

  engine::GameObject* build(const LookRecord& look, bool caption, std::vector<LookItem>* missing) {
    engine::GameObject* picture = nullptr;
    load("Picture", [&] { picture = buildLookPicture(nullptr, look, {540, 960}, caption, missing); });
    return picture;
  }
  static engine::SpriteRenderer* slot(engine::GameObject* picture, const std::string& name) {
    engine::GameObject* g = picture->Find("Stage/Model/" + name);
    return g ? g->GetComponent<engine::SpriteRenderer>() : nullptr;
  }
  const LevelsSO& beach() { return LevelLibrary::get().levels().at(0); }
};

TEST_F(LookPictureTest, DrawsTheLevelBackgroundTheModelAndEveryWornItem) {
  LookRecord look;
  look.levelIndex = 0;
  look.levelName = "Beach";
  look.playerName = "Mira";
  look.playerScore = 97;
  look.opponentScore = 120;
  look.items = {{"dress", 1}, {"hair", 0}, {"earrings", 2}};
  // An entry left from before must be gone afterwards: the builder empties the list instead of
  // adding to it.
  std::vector<LookItem> missing{{"stale", 0}};
  engine::GameObject* p = build(look, true, &missing);
  EXPECT_TRUE(missing.empty());

  EXPECT_EQ(p->Find("Background")->GetComponent<engine::Image>()->sprite, beach().levelBackground);
  EXPECT_EQ(slot(p, "dress")->sprite, beach().fullDress[1].item);
  // One earrings entry fills two slots with the same sprite.
  EXPECT_EQ(slot(p, "earringsLeft")->sprite, beach().earrings[2].item);
  EXPECT_EQ(slot(p, "earringsRight")->sprite, beach().earrings[2].item);
  // What wearing hides: the defaults under a dress, the model's own hair under a hairdo.
  EXPECT_FALSE(slot(p, "defaultTop")->gameObject()->activeSelf());
  EXPECT_FALSE(slot(p, "defaultBottom")->gameObject()->activeSelf());
  EXPECT_FALSE(slot(p, "hair")->gameObject()->activeSelf());
  EXPECT_TRUE(slot(p, "hairItem")->gameObject()->activeSelf());
  EXPECT_EQ(slot(p, "hairItem")->sprite, beach().hair[0].item);

  EXPECT_EQ(p->Find("Caption/Lines/Level")->GetComponent<engine::Text>()->text, "Beach");
  EXPECT_EQ(p->Find("Caption/Lines/Player")->GetComponent<engine::Text>()->text, "Mira");
  const std::string scores = p->Find("Caption/Lines/Scores")->GetComponent<engine::Text>()->text;
  EXPECT_NE(scores.find("97"), std::string::npos);
  EXPECT_NE(scores.find("120"), std::string::npos);
  // 97 against 120 is a loss for the player.
  EXPECT_NE(scores.find("Lost"), std::string::npos);
}

TEST_F(LookPictureTest, DrawsTheChosenModelAsTheMatchDoes) {
  const ModelRig& rig = ModelRig::get();
  LookRecord base;
  base.model = 1;
  // Model 1 takes its body from the first picture of a base model, while model 4 below takes it by
  // name from the dark set.
  EXPECT_EQ(slot(build(base, false, nullptr), "body")->sprite, rig.baseModels.at("Model1")[0]);
  LookRecord dark;
  dark.model = 4;
  EXPECT_EQ(slot(build(dark, false, nullptr), "body")->sprite, rig.modelSets.at("dark").at("body"));
}

TEST_F(LookPictureTest, LeavesOutAndReportsItemsThatNoLongerExist) {
  LookRecord look;
  // Only the first entry can be found; the others fail by a number too high, an unknown kind and a
  // negative number.
  look.items = {{"top", 0}, {"top", 9999}, {"cape", 0}, {"shoes", -1}};
  std::vector<LookItem> missing;
  engine::GameObject* p = build(look, false, &missing);
  EXPECT_EQ(missing, (std::vector<LookItem>{{"top", 9999}, {"cape", 0}, {"shoes", -1}}));
  EXPECT_EQ(slot(p, "top")->sprite, beach().tops[0].item);
  // The slot itself stays in the picture, so an item left out shows as a layer with no sprite.
  EXPECT_TRUE(slot(p, "shoes")->sprite.empty());
  EXPECT_EQ(p->Find("Caption"), nullptr);

  // A level that is gone takes every item with it; the picture still draws the model.
  look.levelIndex = 999;
  p = build(look, false, &missing);
  // All four are missing now, and the three from the first build are not counted again: 4, not 7.
  EXPECT_EQ(missing.size(), look.items.size());
  EXPECT_FALSE(p->Find("Background")->GetComponent<engine::Image>()->sprite.empty());
  EXPECT_FALSE(slot(p, "body")->sprite.empty());
}

}  // namespace
