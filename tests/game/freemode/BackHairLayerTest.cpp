// The back of the hair follows the hair the model shows: the worn one over her own, and nothing
// for a hair drawn without a back part.
#include "freemode/BackHairLayer.h"

#include <gtest/gtest.h>

#include "game/support/GameFixture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;

class BackHairLayerTest : public GameFixture {};

TEST_F(BackHairLayerTest, FollowsTheShownHairAndStaysEmptyWithoutABackPart) {
  engine::Image *worn = nullptr, *own = nullptr, *back = nullptr;
  BackHairLayer* layer = nullptr;
  load("Hair", [&] {
    GameObject* ui = kit::screen("Canvas");
    back = GameObject::Create("HairBack", ui)->AddComponent<engine::Image>();
    own = GameObject::Create("HairDefault", ui)->AddComponent<engine::Image>();
    own->sprite = "models/model0/hair";
    worn = GameObject::Create("Hair", ui)->AddComponent<engine::Image>();
    worn->setEnabled(false);
    layer = back->gameObject()->AddComponent<BackHairLayer>();
    layer->sources = {worn, own};
  });
  struct Case {
    const char* worn;  // "" leaves the worn layer off
    bool ownShown;
    const char* back;
  };
  for (const Case& c : {Case{"", true, "models/model0/hair_back"}, Case{"items/hair/03", true, "items/hair/03_back"},
                        Case{"items/hair/03", false, "items/hair/03_back"}, Case{"", false, ""},
                        Case{"items/top/00", true, ""}}) {
    worn->sprite = c.worn;
    worn->setEnabled(*c.worn != '\0');
    own->gameObject()->SetActive(c.ownShown);
    frames(1);
    EXPECT_EQ(back->sprite, c.back) << "worn '" << c.worn << "', own hair " << (c.ownShown ? "shown" : "hidden");
    EXPECT_EQ(back->enabled(), *c.back != '\0') << c.worn;
  }
}

}  // namespace
}  // namespace velmora::freemode
