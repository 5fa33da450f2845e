// Free-mode levels: the persistent lock layout, the wear operations, the advert unlock steps and
// the choice of the level to play.
#include "freemode/LevelsModel.h"

#include <gtest/gtest.h>

#include "ads/RewardDispatch.h"
#include "engine/World.h"
#include "freemode/GameManager.h"
#include "freemode/dressesFunctionality.h"
#include "freemode/levels.h"
#include "game/support/GameFixture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;

class LevelsModelTest : public GameFixture {
 protected:
  // A scene with the tops list, the model's clothing layers and one level of eight tops.
  void build(const std::string& levelNbr, int locked, int locked2) {
    load("Level", [&, levelNbr, locked, locked2] {
      GameObject* ui = kit::screen("Canvas");
      gm = ui->AddComponent<GameManager>();
      gm->shirtList = kit::scrollList(ui, "Tops", kit::Place::fill(), {.horizontal = true}).scroll->gameObject();
      gm->fullDressesList = kit::scrollList(ui, "Dresses", kit::Place::fill(), {.horizontal = true}).scroll->gameObject();
      auto* model = GameObject::Create("Model", ui);
      dress = model->AddComponent<dressesFunctionality>();
      dress->DefaultpantSprite = "models/defaults/bottom";
      dress->DefaultshirtSprite = "models/defaults/top";
      auto layer = [&](const char* n) { return GameObject::Create(n, model)->AddComponent<engine::Image>(); };
      dress->shirtSpriteTop = layer("Top");
      dress->fullDressSpriteTop = layer("FullTop");
      dress->fullDressSpriteMid = layer("FullMid");
      dress->fullDressSpriteBottom = layer("FullBottom");
      dress->defaultpant = layer("DefaultPant");
      dress->defaultshirt = layer("DefaultShirt");
      dress->shoes = layer("Shoes");
      kit::ItemSlotHandles templ = kit::itemSlot(ui, "Template", kit::Place::sized({200, 200}));
      templ.button->gameObject()->SetActive(false);
      m = GameObject::Create("Level", ui)->AddComponent<LevelsModel>();
      m->levelNbr = levelNbr;
      m->generalBtn = templ.button->gameObject();
      m->shoeSprite = {"items/shoes/00", "items/shoes/01", "items/shoes/02"};
      m->shoeIcons = m->shoeSprite;
      m->fullDressTop = {"items/dress/00"};
      for (int i = 0; i < 8; ++i) m->shirtTop.push_back("items/top/0" + std::to_string(i));
      m->shirtTopLocked = locked;
      m->shirtTopLocked2Ads = locked2;
    });
    m->removeData();
    m->dataPutting();
  }
  // What the button of item n shows on its advert tag ("" when the tag is hidden).
  std::string tag(int n) const {
    kit::ItemSlotHandles slot = kit::itemSlotHandles(m->button(n)->gameObject());
    return slot.advertTag->activeSelf() ? slot.adverts->text : "";
  }
  // Items 0-2 are shoes, 3 the dress, 4-11 the tops.
  static constexpr int kFirstTop = 4;

  GameManager* gm = nullptr;
  dressesFunctionality* dress = nullptr;
  LevelsModel* m = nullptr;
};

TEST_F(LevelsModelTest, EightTopsThreeLockedOneOfThemTwoAdvertsOnAFreshInstall) {
  build("07", 3, 1);
  ASSERT_EQ(m->itemCount(), 12);
  for (int t = 0; t < 8; ++t) {
    const int n = kFirstTop + t;
    SCOPED_TRACE("top " + std::to_string(t + 1));
    EXPECT_EQ(settings.GetInt("dressLocked" + std::to_string(n) + "07", -1), t < 5 ? 0 : 1);
    EXPECT_EQ(tag(n), t < 5 ? "" : t < 7 ? "0/1" : "0/2");
    EXPECT_EQ(m->button(n)->gameObject()->name, std::to_string(n));
    const std::string action = m->button(n)->onClick.actions.at(0).name();
    EXPECT_EQ(action, t < 5 ? "LevelsModel.shirtFunctionality" : "LevelsModel.showRewardedVideo");
  }
  EXPECT_EQ(m->DressDetailses[kFirstTop]._DressType, dressType::top);
  EXPECT_EQ(m->DressDetailses[3]._DressType, dressType::full);
}

TEST_F(LevelsModelTest, LockLayoutPersistsPerLevelAndCorruptValuesStayLocked) {
  build("07", 3, 1);
  // Preparing again after the authored count changed keeps what was written.
  build("07", 0, 0);
  EXPECT_EQ(tag(kFirstTop + 5), "0/1");
  EXPECT_EQ(tag(kFirstTop + 7), "0/1");  // its two-advert count is 0 now: a one-advert lock
  // Another level with the same item numbers has its own keys.
  build("08", 0, 0);
  EXPECT_EQ(tag(kFirstTop + 7), "");
  EXPECT_EQ(settings.GetInt("dressLocked" + std::to_string(kFirstTop + 7) + "07", -1), 1);
  // A damaged lock value (neither 0 nor 1) reads as locked and builds without a fault.
  settings.SetInt("dressLocked" + std::to_string(kFirstTop) + "09", 5);
  build("09", 0, 0);
  EXPECT_EQ(dressDetails::getDressLocked(kFirstTop, "09"), 1);
  EXPECT_EQ(tag(kFirstTop), "0/1");
}

TEST_F(LevelsModelTest, WearOperationsWriteTheWornKeysAndSwapLayers) {
  build("01", 0, 0);
  m->shoesFunctionality(2);
  EXPECT_EQ(settings.GetInt("shoes"), 3);
  EXPECT_EQ(dress->shoes->sprite, "items/shoes/02");
  m->fullDressesFunctionality(3, "mid", 0);  // no mid dresses: the slot shows nothing
  m->fullDressesFunctionality(3, "top", 0);
  EXPECT_EQ(settings.GetInt("dresses"), 3);
  EXPECT_EQ(dress->fullDressSpriteTop->sprite, "items/dress/00");
  EXPECT_FALSE(dress->defaultpant->enabled());
  // A top after a dress: the dress goes, the default trousers come back (none are worn).
  m->shirtFunctionality(kFirstTop + 1, "top", 1);
  EXPECT_EQ(settings.GetInt("defaultShirt"), kFirstTop + 1);
  EXPECT_EQ(settings.GetInt("dresses"), 0);
  EXPECT_FALSE(dress->fullDressSpriteTop->enabled());
  EXPECT_TRUE(dress->defaultpant->enabled());
  EXPECT_EQ(dress->shirtSpriteTop->sprite, "items/top/01");
  // An unknown slot changes the keys only.
  m->shirtFunctionality(kFirstTop + 2, "sideways", 2);
  EXPECT_EQ(dress->shirtSpriteTop->sprite, "items/top/01");
  EXPECT_EQ(settings.GetInt("defaultShirt"), kFirstTop + 2);
}

TEST_F(LevelsModelTest, UnlockStepsOfOneAndTwoAdverts) {
  build("03", 3, 1);
  int raised = 0;
  LevelsModel::OnPlayMusic.add(this, [&] { ++raised; });
  const int one = kFirstTop + 5, two = kFirstTop + 7;
  m->dressUnlocking(1, one);
  EXPECT_EQ(dressDetails::getDressLocked(one, "03"), 0);
  EXPECT_EQ(tag(one), "");
  EXPECT_EQ(m->button(one)->onClick.actions.at(0).name(), "LevelsModel.shirtFunctionality");
  m->dressUnlocking(2, two);
  EXPECT_EQ(AdRewards::getDressReward(two, "03"), 1);
  EXPECT_EQ(dressDetails::getDressLocked(two, "03"), 1);
  EXPECT_EQ(tag(two), "1/2");
  m->dressUnlocking(2, two);
  EXPECT_EQ(AdRewards::getDressReward(two, "03"), 2);
  EXPECT_EQ(dressDetails::getDressLocked(two, "03"), 0);
  EXPECT_EQ(m->button(two)->onClick.size(), 1u);
  EXPECT_EQ(raised, 3);
  LevelsModel::OnPlayMusic.remove(this);
  // A watched advert reaches the step through the reward dispatch.
  m->showRewardedVideo(1, kFirstTop + 6);
  EXPECT_TRUE(RewardDispatch::pending(RewardRequester::OnClickTop));
  RewardDispatch::run();
  EXPECT_EQ(dressDetails::getDressLocked(kFirstTop + 6, "03"), 0);
}

TEST(LevelsPick, SelectedNumbersOutOfRangeFallBackToTheFirstLevel) {
  struct Case { int selected, available, expected; };
  for (Case c : {Case{0, 12, 0}, Case{3, 12, 3}, Case{11, 12, 11}, Case{12, 12, 0}, Case{20, 12, 0},
                 Case{29, 30, 29}, Case{30, 40, 0}, Case{45, 40, 0}, Case{-1, 12, 0}, Case{0, 0, 0}})
    EXPECT_EQ(levels::pick(c.selected, c.available), c.expected) << c.selected << " of " << c.available;
}

}  // namespace
}  // namespace velmora::freemode
