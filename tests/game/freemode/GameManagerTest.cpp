// The game scene's list switching: tabs, the undo button's reset, empty categories and codes
// without a list; coins spent only while the balance covers them.
#include "freemode/GameManager.h"

#include <gtest/gtest.h>

#include "freemode/LevelsModel.h"
#include "freemode/undoRedo.h"
#include "game/support/GameFixture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;

// Drives GameManager against a small canvas built by hand. The canvas holds the manager, an
// undoRedo and a LevelsModel whose only filled list is one dress, so code 10 has something to show
// and code 0 does not. Tests switch lists by code, then read the tab sprites, the list and history
// objects and the name of the undo listener. Coins and the last selection are read back from the
// settings store.
class GameManagerTest : public GameFixture {
 protected:
  void SetUp() override {
    load("Game", [this] {
      GameObject* ui = kit::screen("Canvas");
      gm = ui->AddComponent<GameManager>();
      // Tabs and lists share one index, so codes 0 to 17 reach both, while code 23 used below lies
      // beyond them.
      for (int tab = 0; tab < 18; ++tab) {
        gm->categories.emplace_back(GameObject::Create("Tab", ui)->AddComponent<engine::Image>());
        gm->itemList.emplace_back(GameObject::Create("List", ui));
      }
      // The named lists alias slots 0, 10 and 1, so a switch made through either route shows in
      // the same active flag.
      gm->shirtList = gm->itemList[0];
      gm->fullDressesList = gm->itemList[10];
      gm->lipstickList = gm->itemList[1];
      GameObject* toastObj = GameObject::Create("Toast", ui);
      GameObject::Create("Message", toastObj)->AddComponent<engine::Text>();
      gm->toastMessage = toastObj;
      undo = ui->AddComponent<undoRedo>();
      undo->undoButton = GameObject::Create("Undo", ui)->AddComponent<engine::Button>();
      for (int i = 0; i < 14; ++i) undo->listOfItems.emplace_back(GameObject::Create("History", ui));
      level = GameObject::Create("Level", ui)->AddComponent<LevelsModel>();
      level->fullDressTop = {"items/dress/00"};
      LevelsModel::instance = level;
    });
  }
  int selectedTabs() const {
    int n = 0;
    // Each comparison adds 0 or 1, which turns the sum into the number of highlighted tabs.
    for (auto& c : gm->categories) n += c->sprite == gm->selectedBg;
    return n;
  }
  GameManager* gm = nullptr;
  undoRedo* undo = nullptr;
  LevelsModel* level = nullptr;
};

TEST_F(GameManagerTest, ALipstickListSwitchShowsItsListSlotAndReset) {
  gm->hideLastSelectedList(1);
  EXPECT_EQ(gm->categories[1]->sprite, gm->selectedBg);
  EXPECT_EQ(selectedTabs(), 1);
  EXPECT_TRUE(gm->itemList[1]->activeSelf());
  EXPECT_FALSE(gm->itemList[0]->activeSelf());
  EXPECT_TRUE(undo->listOfItems[1]->activeSelf());
  EXPECT_FALSE(undo->listOfItems[0]->activeSelf());
  ASSERT_EQ(undo->undoButton->onClick.size(), 1u);
  EXPECT_EQ(undo->undoButton->onClick.actions[0].name(), "listSubCategoryManager.lipstick1");
  // Reading after 0.2 s of game time leaves room for a write that does not happen inside the call.
  seconds(0.2);
  EXPECT_EQ(settings.GetInt("lastSelected", -1), 1);
}

TEST_F(GameManagerTest, AnEmptyCategoryToastsAndACodeWithoutAListOnlySwitchesTabsOff) {
  gm->hideLastSelectedList(0);  // the level has no tops
  EXPECT_EQ(gm->toastMessage->child(0)->GetComponent<engine::Text>()->text, GameManager::kNoDress);
  EXPECT_EQ(gm->categories[0]->sprite, gm->selectedBg);
  EXPECT_FALSE(gm->itemList[0]->activeSelf());
  // Opens a list first, so that the unlisted code after it has something to close.
  gm->hideLastSelectedList(10);
  EXPECT_TRUE(gm->itemList[10]->activeSelf());
  gm->hideLastSelectedList(23);
  EXPECT_EQ(selectedTabs(), 0);
  for (auto& l : gm->itemList) EXPECT_FALSE(l->activeSelf());
  EXPECT_EQ(undo->undoButton->onClick.actions.at(0).name(), "dressesFunctionality.fullDressss");
}

TEST_F(GameManagerTest, RemoveCoinRefusesToGoBelowZero) {
  settings.SetInt("coins", 300);
  // The two calls sit on either side of the limit: 301 of 300 is refused without touching the
  // balance, and 300 of 300 leaves zero.
  EXPECT_FALSE(gm->removeCoin(301));
  EXPECT_EQ(settings.GetInt("coins"), 300);
  EXPECT_TRUE(gm->removeCoin(300));
  EXPECT_EQ(settings.GetInt("coins"), 0);
  gm->AddCoin(25);
  EXPECT_EQ(settings.GetInt("coins"), 25);
}

}  // namespace
}  // namespace velmora::freemode
