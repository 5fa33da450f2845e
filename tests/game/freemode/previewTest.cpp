// Submitting a look: the level reward is paid once per level and goes through the profile
// store; the star rating; the preview clips in turn.
#include "freemode/preview.h"

#include <gtest/gtest.h>

#include "freemode/FreeProgress.h"
#include "freemode/soundManager.h"
#include "freemode/starsScript.h"
#include "game/support/GameFixture.h"
#include "profile/DataController.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;

// Submits looks through preview and reads the outcome from the settings keys, the profile store
// and the result panel. Mode, selectedlevel, subChapters and makeupBtnClicked are the input, so
// they are set before submitLooks() is called. The chosen level picks the reward in coinToAdd, and
// subChapters tells whether that level is still to be paid. The star rating needs no submission:
// starsScript works from the worn-item keys in the same settings.
class PreviewTest : public GameFixture {
 protected:
  void SetUp() override {
    load("Preview", [this] {
      store = GameObject::Create("DataController")->AddComponent<DataController>();
      GameObject* ui = kit::screen("Canvas");
      look = ui->AddComponent<preview>();
      look->playResult = GameObject::Create("Result", ui);
      // Hidden at first, so a visible panel proves that the submission showed it.
      look->playResult->SetActive(false);
      // A different amount for each index lets the final balance tell which entry was paid.
      for (int i = 0; i < 20; ++i) look->coinToAdd.push_back(100 + i);
    });
  }
  DataController* store = nullptr;
  preview* look = nullptr;
};

TEST_F(PreviewTest, LevelThreeSubmittedTwicePaysOnceThroughTheProfileStore) {
  settings.SetString("Mode", "levelMode");
  settings.SetInt("coins", 500);
  settings.SetInt("subChapters", 3);
  EXPECT_EQ(store->coins(), 500);  // the store has the balance cached from here on
  for (int round = 0; round < 2; ++round) {
    // The first round moves the selection on to 4, so the second has to choose level 3 again to be
    // a repeat.
    settings.SetInt("selectedlevel", 3);
    settings.SetInt("makeupBtnClicked", 1);
    look->submitLooks();
  }
  // 500 plus coinToAdd[3], which is 103; a second payment would have made it 706.
  EXPECT_EQ(settings.GetInt("coins"), 603);
  EXPECT_EQ(store->coins(), 603);
  EXPECT_EQ(settings.GetInt("subChapters"), 4);
  EXPECT_EQ(settings.GetInt("selectedlevel"), 4);
  EXPECT_TRUE(look->playResult->activeSelf());
  // The store writing its cached balance later cannot undo the reward.
  store->AddCoins(0);
  EXPECT_EQ(settings.GetInt("coins"), 603);
}

TEST_F(PreviewTest, NoMakeupNoRewardAndFreePlayPaysNothing) {
  settings.SetString("Mode", "levelMode");
  settings.SetInt("makeupBtnClicked", 0);
  look->submitLooks();
  EXPECT_FALSE(look->playResult->activeSelf());
  EXPECT_FALSE(settings.HasKey("subChapters"));
  settings.SetString("Mode", "freeMode");
  settings.SetInt("makeupBtnClicked", 1);
  look->submitLooks();
  EXPECT_TRUE(look->playResult->activeSelf());
  EXPECT_FALSE(settings.HasKey("subChapters"));
  seconds(1.0);
  // The default of -1 shows that a 0 was really stored, not that the key is gone.
  EXPECT_EQ(settings.GetInt("makeupBtnClicked", -1), 0);
}

TEST_F(PreviewTest, StarsFromTheWornItems) {
  // With none of these eleven keys set, the explanation names three needs and sums up the other
  // eight as a number.
  const char* all[] = {"foundation", "lipstick", "eyeShadow", "lens", "eyeBrows", "hairs", "earrings",
                       "necklaces", "nosepin", "dresses", "shoes"};
  EXPECT_EQ(starsScript::rate(), 1);
  // Every star says what earned it, and a missing one what it still needs.
  EXPECT_EQ(starsScript::explain(),
            "Star 1: the look is finished\nStar 2: put on any outfit, shoes or make-up\n"
            "Star 3: still needs an outfit, shoes, foundation and 8 more");
  for (const char* k : all) settings.SetInt(k, 1);
  EXPECT_EQ(starsScript::rate(), 3);
  EXPECT_NE(starsScript::explain().find("Star 3: dressed from head to toe"), std::string::npos);
  settings.SetInt("shoes", 0);
  EXPECT_EQ(starsScript::rate(), 2);
  EXPECT_TRUE(starsScript::explain().ends_with("\nStar 3: still needs shoes")) << starsScript::explain();
  // A top and trousers count as a dress.
  settings.SetInt("shoes", 2);
  settings.SetInt("dresses", 0);
  // A shirt alone is no outfit, so the third star stays away until trousers are stored too.
  settings.SetInt("defaultShirt", 9);
  EXPECT_EQ(starsScript::rate(), 2);
  settings.SetInt("defaultPant", 12);
  EXPECT_EQ(starsScript::rate(), 3);
}

TEST_F(PreviewTest, ASubmitThatCannotBePaidPlaysNoFanfareAndLeavesTheWayBack) {
  auto* sounds = GameObject::Create("soundManager")->AddComponent<soundManager>();
  const std::string wav = std::string(VELMORA_ASSET_DIR) + "/sounds/levelComplete.wav";
  sounds->levelComplete = kit::audioSource(sounds->gameObject(), "levelComplete", engine::AudioClip::load(wav));
  look->backBtn = GameObject::Create("Back")->AddComponent<engine::Button>();
  auto completes = [] {
    int n = 0;
    // Each match adds 1, and the total covers the whole test, so the paid level below brings it
    // from 0 to 1.
    for (auto& r : engine::AudioDevice::current().history()) n += r.clip.find("levelComplete") != std::string::npos;
    return n;
  };
  settings.SetString("Mode", "levelMode");
  settings.SetInt("makeupBtnClicked", 1);
  // Level 25 has no coin reward authored (20 are): nothing is paid, recorded or celebrated.
  settings.SetInt("selectedlevel", 25);
  // Progress equals the chosen level, as it does for one that is due, so the missing reward is
  // what stops the payment: coinToAdd ends at index 19.
  settings.SetInt("subChapters", 25);
  look->submitLooks();
  EXPECT_EQ(completes(), 0);
  EXPECT_FALSE(look->playResult->activeSelf());
  EXPECT_EQ(settings.GetInt("subChapters"), 25);
  EXPECT_EQ(settings.GetInt("selectedlevel"), 25);
  EXPECT_TRUE(look->backBtn->interactable);
  // A level that pays plays it.
  settings.SetInt("selectedlevel", 4);
  settings.SetInt("subChapters", 4);
  look->submitLooks();
  EXPECT_EQ(completes(), 1);
  EXPECT_TRUE(look->playResult->activeSelf());
}

TEST_F(PreviewTest, CoinsWithoutAProfileStoreGoToTheSettingsStore) {
  world.Destroy(store->gameObject());
  frames(1);
  // With neither a profile store nor a saved balance, the argument comes back as the amount.
  EXPECT_EQ(FreeProgress::coins(1100), 1100);
  FreeProgress::setCoins(40);
  EXPECT_EQ(settings.GetInt("coins"), 40);
}

}  // namespace
}  // namespace velmora::freemode
