/*
 * Checks the profile store as a cache in front of the saved settings: values are read on first
 * use, changes are written through and listeners are told. Each test starts with one store in a
 * loaded scene, and settings written in the test body still count as long as nothing has read them
 * yet. The change notifications are static and outlive a test, so every listener is removed before
 * the locals it captures go away. The last tests cover the store's life across scene loads.
 */
#include "profile/DataController.h"

#include "game/support/GameFixture.h"

#include <limits>

using velmora::DataController;

namespace {

class DataControllerTest : public GameFixture {
 protected:
  void SetUp() override {
    load("Boot", [this] { store = engine::GameObject::Create("DataController")->AddComponent<DataController>(); });
  }
  DataController* store = nullptr;
};

TEST_F(DataControllerTest, FreshInstallYieldsEveryDefault) {
  EXPECT_EQ(store->coins(), 0);
  EXPECT_EQ(store->userName(), "User123");
  EXPECT_EQ(store->userAge(), "00");
  EXPECT_EQ(store->modelCharacter(), 0);
  EXPECT_EQ(store->levels(), 0);
  EXPECT_EQ(store->wins(), 0);
  EXPECT_EQ(store->failed(), 0);
  EXPECT_EQ(store->selectedLevels(), 0);
  EXPECT_EQ(store->selectedAIavatar(), 0);
  EXPECT_EQ(store->selectedAIName(), "Izebel");
  EXPECT_FLOAT_EQ(store->sfxVolume(), 1.0f);
  EXPECT_FLOAT_EQ(store->musicVolume(), 1.0f);
  EXPECT_EQ(DataController::totalEnergy(), 10);
  EXPECT_EQ(DataController::nextEnergyTime(), "");
  EXPECT_EQ(DataController::nextEnergyAddedTime(), "");
}

TEST_F(DataControllerTest, StoredNamesAreCutToTheirLimitWhenRead) {
  // Written after the store was created and still seen, because the name is fetched only when
  // first asked for.
  settings.SetString("username", std::string(1 << 20, 'n'));
  // The limit is 16 characters: 15 letters and the first four-byte character fit, the second is
  // dropped, and neither is split in the middle of its bytes.
  settings.SetString("selectedAIName", std::string(15, 'b') + "\xF0\x9F\x92\x96\xF0\x9F\x92\x96");
  settings.SetString("userage", "twenty-three years");
  EXPECT_EQ(store->userName(), std::string(16, 'n'));
  EXPECT_EQ(store->selectedAIName(), std::string(15, 'b') + "\xF0\x9F\x92\x96");
  EXPECT_EQ(store->userAge(), "twenty-three") << "the age is free text, shown up to its 12 characters";
}

TEST_F(DataControllerTest, CoinsChangeWritesThroughAndNotifiesOnce) {
  settings.SetInt("coins", 500);
  int raised = 0;
  // The test object serves as the key for removal; the callback holds a reference to a local
  // counter, which must not be called after the test returns.
  DataController::coinsChanged.add(this, [&] { ++raised; });
  EXPECT_EQ(store->AddCoins(100), 600);
  EXPECT_EQ(settings.GetInt("coins", -1), 600);
  EXPECT_EQ(raised, 1);
  DataController::coinsChanged.remove(this);
}

TEST_F(DataControllerTest, TheBalanceStaysBetweenZeroAndTheIntMaximum) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    int balance;
    bool add;
    int coin;
    int result;
  };
  // Results are clamped, never wrapped: 600 - 1000 gives 0, and 100 - kMin would be 2147483748, so
  // it stops at kMax. Negative amounts are allowed and work in reverse, as in 5 + -3 = 2.
  const Case cases[] = {
      {kMax - 10, true, 100, kMax}, {kMax, true, kMax, kMax},  {600, false, 1000, 0},
      {0, false, kMax, 0},          {100, false, kMin, kMax},  {100, true, kMin, 0},
      {5, true, -3, 2},             {5, false, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.balance) + (c.add ? " + " : " - ") + std::to_string(c.coin));
    // Sets the cached balance directly, so each row starts from its own number whatever the row
    // before left behind.
    store->_coins = c.balance;
    EXPECT_EQ(c.add ? store->AddCoins(c.coin) : store->RemoveCoins(c.coin), c.result);
    // The -1 default tells a stored 0 from a key that was never written.
    EXPECT_EQ(settings.GetInt("coins", -1), c.result);
    EXPECT_EQ(store->coins(), c.result);
  }
}

TEST_F(DataControllerTest, EqualVolumeWritesAndNotifiesOnce) {
  std::vector<float> heard;
  DataController::sfxVolumeChanged.add(this, [&](float v) { heard.push_back(v); });
  store->sfxVolume(0.5f);
  // An equal volume is dropped before the listeners hear it, unlike a repeated user name, which is
  // announced again.
  store->sfxVolume(0.5f);
  EXPECT_EQ(heard, std::vector<float>{0.5f});
  EXPECT_FLOAT_EQ(settings.GetFloat("sfx", 0), 0.5f);
  DataController::sfxVolumeChanged.remove(this);
}

TEST_F(DataControllerTest, SettersRaiseOnlyTheirOwnNotification) {
  int model = 0, name = 0, age = 0;
  DataController::modelCharacterChanged.add(this, [&] { ++model; });
  DataController::userNameChanged.add(this, [&] { ++name; });
  DataController::userAgeChanged.add(this, [&] { ++age; });
  EXPECT_EQ(store->setModelCharacter(2), 2);
  EXPECT_EQ(settings.GetInt("selectedModel", 0), 2);
  // All three counters are compared together, so a setter that also raised a neighbour's
  // notification would fail here.
  EXPECT_EQ((std::tuple{model, name, age}), (std::tuple{1, 0, 0}));
  store->setUserName("Ann");
  store->setUserName("Ann");  // the same name still writes and notifies
  EXPECT_EQ(name, 2);
  DataController::modelCharacterChanged.remove(this);
  DataController::userNameChanged.remove(this);
  DataController::userAgeChanged.remove(this);
}

TEST_F(DataControllerTest, CachedValueSurvivesSceneLoadsWithoutRereadingTheStore) {
  store->AddCoins(42);
  settings.SetInt("coins", 7);  // a direct write the cache does not see
  world.registerScene("Menu", [](engine::Scene&) {});
  world.LoadScene("Menu");
  frames(1);
  DataController* again = DataController::instance();
  // Fatal, because the balance below means something only if the same object survived the scene
  // change and not a new one that read 7 from the settings.
  ASSERT_EQ(again, store);
  EXPECT_EQ(again->coins(), 42);
}

TEST_F(DataControllerTest, ASecondStoreInAReloadedSceneGivesWay) {
  world.registerScene("Splash2", [](engine::Scene&) { engine::GameObject::Create("copy")->AddComponent<DataController>(); });
  world.LoadScene("Splash2");
  frames(2);
  // The store that was there first wins and the newcomer's whole object disappears, so pointers
  // and cached values held from earlier stay good.
  EXPECT_EQ(DataController::instance(), store);
  EXPECT_EQ(world.FindObject("copy"), nullptr);
}

}  // namespace
