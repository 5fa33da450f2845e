// The main menu's top bar built by its panel file, bound in one checked call each by the energy
// meter and the coin display.
#include "menus/TopBarPanel.h"

#include "game/support/GameFixture.h"
#include "menus/CoinsDisplay.h"
#include "profile/DataController.h"
#include "profile/EnergySystem.h"
#include "scenes/kit/Kit.h"

namespace {

using namespace velmora;

class TopBarPanelTest : public GameFixture {
 protected:
  void SetUp() override {
    load("Menu", [this] {
      store = engine::GameObject::Create("DataController")->AddComponent<DataController>();
      bar = buildTopBar(kit::screen("MenuCanvas"));
      energy = bar.energyMeter->AddComponent<EnergySystem>();
      coins = bar.coins.root->AddComponent<CoinsDisplay>();
      boundEnergy = bindTopBar(energy, bar);
      boundCoins = bindTopBar(coins, bar);
    });
    frames(1);
  }
  void TearDown() override { kit::BindFaults::clear(); }

  DataController* store = nullptr;
  TopBarHandles bar;
  EnergySystem* energy = nullptr;
  CoinsDisplay* coins = nullptr;
  bool boundEnergy = false, boundCoins = false;
};

TEST_F(TopBarPanelTest, MeterAndCoinCounterFollowTheProfile) {
  EXPECT_TRUE(boundEnergy);
  EXPECT_TRUE(boundCoins);
  EXPECT_TRUE(kit::BindFaults::all().empty());
  EXPECT_EQ(bar.energyText->text, "10/10");
  EXPECT_EQ(bar.coinAmount->text, "0");

  frames(1);  // the meter's start-up refill pass ends on its second frame
  energy->UseEnergy();
  frames(1);
  EXPECT_EQ(bar.energyText->text, "9/10");
  EXPECT_EQ(bar.energyTimer->text, "04:59");

  store->AddCoins(120);
  EXPECT_EQ(bar.coinAmount->text, "120");
  // Hidden, the counter stops listening and catches up when shown again.
  bar.coins.root->SetActive(false);
  store->RemoveCoins(20);
  EXPECT_EQ(bar.coinAmount->text, "120");
  bar.coins.root->SetActive(true);
  EXPECT_EQ(bar.coinAmount->text, "100");
}

TEST_F(TopBarPanelTest, CountersMeetTheKitsMinimumSizesInsideTheStrip) {
  EXPECT_GE(bar.coins.root->transform().worldRect().h, 100.0f);
  engine::Rect strip = bar.root->transform().worldRect();
  for (engine::GameObject* counter : {bar.coins.root.get(), bar.energyMeter.get()}) {
    engine::Rect r = counter->transform().worldRect();
    EXPECT_GE(r.y, strip.y);
    EXPECT_LE(r.y + r.h, strip.y + strip.h);
    EXPECT_GE(r.x, strip.x);
    EXPECT_LE(r.x + r.w, strip.x + strip.w);
  }
}

}  // namespace
