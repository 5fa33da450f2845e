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
  bar.useEnergy->Press();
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

TEST_F(TopBarPanelTest, ButtonsAndCountersMeetTheKitsMinimumSizes) {
  EXPECT_GE(bar.useEnergy->gameObject()->transform().worldRect().h, 120.0f);
  EXPECT_GE(bar.coins.root->transform().worldRect().h, 100.0f);
  // The counters sit inside the strip, left of the spend button.
  engine::Rect strip = bar.root->transform().worldRect();
  engine::Rect coinsRect = bar.coins.root->transform().worldRect();
  EXPECT_GE(coinsRect.y, strip.y);
  EXPECT_LE(coinsRect.y + coinsRect.h, strip.y + strip.h);
  EXPECT_LT(coinsRect.x + coinsRect.w, bar.useEnergy->gameObject()->transform().worldRect().x);
}

}  // namespace
