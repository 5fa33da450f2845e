// Models drawn from the rig: its layers in its order, generically.
#include "match/ModelFigure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/support/GameFixture.h"
#include "match/DerivedLayerRenderer.h"

using namespace velmora;

namespace {

class ModelFigureTest : public GameFixture {};

TEST_F(ModelFigureTest, DrawsEveryRigLayerInTheRigsOrderIncludingOnesTheCodeDoesNotKnow) {
  std::vector<std::string> errors;
  const ModelRig rig = ModelRig::parse(
      R"({"frame": {"w": 1000, "h": 2200}, "layerOrder": ["backHair", "body", "top", "blush", "hair"]})",
      R"({"points": {"neck": [500, 404]},
          "twoSided": {"blush": {"frame": {"w": 120, "h": 90}, "left": {"x": 378, "y": 239},
                                 "right": {"x": 502, "y": 239}}}})",
      errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ModelFigure f;
  load("Figure", [&] {
    // The requested height of 1100 against a frame height of 2200 gives the scale of 0.5 checked
    // below.
    f = ModelFigure::build(nullptr, {"girl", {{"body", "models/model0/body"}, {"backHair", "x/back"}}, 10, 1100, true}, rig);
  });
  // Rig layers, the pieces of the two-sided one and the extra slots, bottom to top.
  const std::vector<std::string> order = {"backHair", "body", "defaultTop", "top", "blushLeft", "blushRight", "hair",
                                          "hairItem"};
  int last = -1;
  for (const std::string& slot : order) {
    engine::SpriteRenderer* r = f.renderer(slot);
    ASSERT_NE(r, nullptr) << slot;
    // Strictly greater, so no two slots may share an order. Starting from -1 lets the lowest be 0.
    EXPECT_GT(r->order, last) << slot;
    last = r->order;
  }
  EXPECT_EQ(f.renderer("backHair")->sprite, "x/back");
  // The right piece is mirrored and the left is not. Its position, 502, comes straight from the
  // right entry in the rig text.
  EXPECT_TRUE(f.renderer("blushRight")->flipX);
  EXPECT_FALSE(f.renderer("blushLeft")->flipX);
  EXPECT_FLOAT_EQ(f.renderer("blushRight")->gameObject()->transform().anchoredPosition.x, 502);
  EXPECT_FLOAT_EQ(f.root->transform().localScale.x, 0.5f);
  EXPECT_NE(f.particle("blush1Particles"), nullptr);
  EXPECT_FALSE(f.particle("blush1Particles")->activeSelf());
  EXPECT_NE(f.brush("LipstickBrush"), nullptr);
}

TEST_F(ModelFigureTest, TheBackOfTheHairFollowsWhicheverHairShowsAndOnlyWhereThePictureHasABack) {
  std::vector<std::string> errors;
  const ModelRig rig = ModelRig::parse(
      R"({"frame": {"w": 1000, "h": 2200}, "layerOrder": ["hairBack", "body", "hair"],
          "derivedLayers": {"hairBack": {"from": "hair", "suffix": "_back"}}})",
      R"({})", errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ModelFigure f;
  load("Figure", [&] { f = ModelFigure::build(nullptr, {"girl", {{"hair", "models/model0/hair"}}, 0, 1100}, rig); });
  // The renderer is returned as its base type. The cast shows that a layer listed under
  // derivedLayers got the kind that follows another one.
  auto* back = dynamic_cast<DerivedLayerRenderer*>(f.renderer("hairBack"));
  ASSERT_NE(back, nullptr);
  EXPECT_LT(back->order, f.renderer("body")->order);
  // Works out the sprite from what the hair shows at this moment, so it is called again after each
  // change below. The name is the source's sprite plus the suffix: models/model0/hair gives
  // models/model0/hair_back.
  back->resolve();
  EXPECT_EQ(back->sprite, "models/model0/hair_back");

  // A worn hairdo over the model's own: its back shows; taken off, the model's own back again.
  f.renderer("hairItem")->sprite = "items/hair/03";
  back->resolve();
  EXPECT_EQ(back->sprite, "items/hair/03_back");
  // Switching the object off counts as taking the hairdo off, even though its sprite is still set.
  f.renderer("hairItem")->gameObject()->SetActive(false);
  back->resolve();
  EXPECT_EQ(back->sprite, "models/model0/hair_back");
  // Hidden hair, or hair whose picture has no back part, leaves nothing behind the body.
  f.renderer("hair")->gameObject()->SetActive(false);
  back->resolve();
  EXPECT_EQ(back->sprite, "");
  f.renderer("hair")->gameObject()->SetActive(true);
  f.renderer("hair")->sprite = "models/model0/face";
  // The art has no picture called models/model0/face_back, so the sprite is left empty instead of
  // naming one that is not there.
  back->resolve();
  EXPECT_EQ(back->sprite, "");
}

// The two texts are read independently: the broken first one does not keep the fault in the second
// from being reported.
TEST(ModelRigTest, MalformedManifestsAreNamedNotFatal) {
  std::vector<std::string> errors;
  const ModelRig rig = ModelRig::parse("{ nope", R"({"points": {"lips": "here"}})", errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("models.json: malformed"), std::string::npos);
  EXPECT_NE(errors[1].find("rig.json: points.lips"), std::string::npos);
  EXPECT_TRUE(rig.layerOrder.empty());

  errors.clear();
  // The derived layer has a source but no suffix. It is named in the errors and dropped whole, not
  // kept half filled.
  const ModelRig half = ModelRig::parse(R"({"layerOrder": ["a"], "derivedLayers": {"back": {"from": "hair"}}})", "{}",
                                        errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("derivedLayers.back"), std::string::npos);
  EXPECT_TRUE(half.derivedLayers.empty());
}

TEST(ModelRigTest, EachRivalHasAModelOfHerOwnNeverThePlayers) {
  std::vector<std::string> errors;
  // This is the game's own rig, unlike the small ones written into the other tests, so editing the
  // rivals or model sets can fail here.
  const ModelRig& rig = ModelRig::get();
  std::set<std::string> faces;
  for (const char* name : {"Izebel", "Snow White", "Bella", "Sophia", "Jasmine"}) {
    const std::string set = rig.rivalSet(name);
    ASSERT_TRUE(rig.modelSets.count(set)) << name;
    const std::string face = rig.modelSets.at(set).at("face");
    for (const auto& [model, layers] : rig.baseModels)
      EXPECT_TRUE(std::find(layers.begin(), layers.end(), face) == layers.end()) << name << " wears " << model;
    // insert reports false for a face already in the set, so two rivals with the same face fail
    // here.
    EXPECT_TRUE(faces.insert(face).second) << name << " shares her face";
  }
  // A name the rig does not know still gets a rival's model, not the player's.
  EXPECT_TRUE(rig.modelSets.count(rig.rivalSet("Nobody")));
  EXPECT_NE(rig.rivalSet("Nobody"), "model1");

  // Eve points to a model set that is not defined. That entry is reported, and Ann's valid one
  // still works.
  const ModelRig bad = ModelRig::parse(R"({"layerOrder": ["a"], "modelSets": {"x": {"body": "b"}},
                                           "rivals": {"Ann": "x", "Eve": "missing"}})", "{}", errors);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("rivals.Eve"), std::string::npos);
  EXPECT_EQ(bad.rivalSet("Ann"), "x");
}

}  // namespace
