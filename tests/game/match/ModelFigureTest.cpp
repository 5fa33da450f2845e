// Models drawn from the rig: its layers in its order, generically.
#include "match/ModelFigure.h"

#include <gtest/gtest.h>

#include "game/support/GameFixture.h"

using namespace velmora;

namespace {

class ModelFigureTest : public GameFixture {};

TEST_F(ModelFigureTest, DrawsEveryRigLayerInTheRigsOrderIncludingOnesTheCodeDoesNotKnow) {
  std::vector<std::string> errors;
  // Five rig layers become the eight slots expected below: blush is listed as two-sided and splits
  // into a left and a right piece, while defaultTop and hairItem are added by the figure itself,
  // under top and above hair.
  const ModelRig rig = ModelRig::parse(
      R"({"frame": {"w": 1000, "h": 2200}, "layerOrder": ["backHair", "body", "top", "blush", "hair"]})",
      R"({"points": {"neck": [500, 404]},
          "twoSided": {"blush": {"frame": {"w": 120, "h": 90}, "left": {"x": 378, "y": 239},
                                 "right": {"x": 502, "y": 239}}}})",
      errors);
  ASSERT_TRUE(errors.empty()) << errors.front();
  ModelFigure f;
  load("Figure", [&] {
    f = ModelFigure::build(nullptr, {"girl", {{"body", "models/model0/body"}, {"backHair", "x/back"}}, 10, 1100, true}, rig);
  });
  // Rig layers, the pieces of the two-sided one and the extra slots, bottom to top.
  const std::vector<std::string> order = {"backHair", "body", "defaultTop", "top", "blushLeft", "blushRight", "hair",
                                          "hairItem"};
  // Starting at -1 lets the lowest layer use order 0. The comparison is strict, so no two slots
  // may share an order and leave their overlap undecided.
  int last = -1;
  for (const std::string& slot : order) {
    engine::SpriteRenderer* r = f.renderer(slot);
    ASSERT_NE(r, nullptr) << slot;
    EXPECT_GT(r->order, last) << slot;
    last = r->order;
  }
  EXPECT_EQ(f.renderer("backHair")->sprite, "x/back");
  EXPECT_TRUE(f.renderer("blushRight")->flipX);
  EXPECT_FALSE(f.renderer("blushLeft")->flipX);
  // The x of the right-hand piece in the rig's blush entry; the left one is at 378.
  EXPECT_FLOAT_EQ(f.renderer("blushRight")->gameObject()->transform().anchoredPosition.x, 502);
  // The requested height of 1100 divided by the rig frame's height of 2200 gives 0.5.
  EXPECT_FLOAT_EQ(f.root->transform().localScale.x, 0.5f);
  EXPECT_NE(f.particle("blush1Particles"), nullptr);
  // Particle objects are built with the figure but start switched off.
  EXPECT_FALSE(f.particle("blush1Particles")->activeSelf());
  EXPECT_NE(f.brush("LipstickBrush"), nullptr);
}

TEST(ModelRigTest, MalformedManifestsAreNamedNotFatal) {
  std::vector<std::string> errors;
  // The first text is not JSON at all. The second is valid JSON, but gives a point as text where a
  // pair of numbers belongs. Each adds one message, in the order of the arguments, and a rig is
  // still returned.
  const ModelRig rig = ModelRig::parse("{ nope", R"({"points": {"lips": "here"}})", errors);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("models.json: malformed"), std::string::npos);
  EXPECT_NE(errors[1].find("rig.json: points.lips"), std::string::npos);
  // The layer order comes from the first text, so with that one unreadable it stays empty.
  EXPECT_TRUE(rig.layerOrder.empty());
}

}  // namespace
