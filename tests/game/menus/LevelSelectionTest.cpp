// The shuffle (its draws, its counters and its timing), the versus panel, the start of the match
// and the numbered level menu.
#include <set>

#include "engine/ui/Image.h"
#include "menus/LevelMenuController.h"
#include "menus/LoadingController.h"
#include "menus/ModelSelectionController.h"
#include "menus/cardsShuffling.h"
#include "menus/levelsSelectionController.h"
#include "profile/DataController.h"
#include "profile/EnergySystem.h"
#include "profile/LevelUnlocks.h"
#include "game/menus/MenuFixture.h"

using namespace velmora;
using engine::GameObject;

namespace {

// At ten flips per unit of length, 2.5 would give 25, but the running 32-bit sum makes it 26.
// Timings have to come from flipsFor and not from a multiplication.
TEST(CardsShufflingCounter, SpinShowsTheFlipsOfThe32BitCounter) {
  const std::pair<float, int> cases[] = {{1.7f, 17}, {1.9f, 19}, {2.1f, 21}, {2.3f, 23}, {2.5f, 26}};
  for (auto [length, flips] : cases) EXPECT_EQ(cardsShuffling::flipsFor(length), flips) << length;
}

// A shuffle on its own: ten cards and the five opponents, without the menu around it.
class ShuffleTest : public GameFixture {
 protected:
  // Everything except the DataController hangs under one panel. The sprites are called a0 to a4 so
  // that the index of the opponent shown can be read back from the picture.
  void build() {
    load("Shuffle", [this] {
      GameObject::Create("DataController")->AddComponent<DataController>();
      GameObject* panel = GameObject::Create("Panel");
      shuffle = panel->AddComponent<cardsShuffling>();
      for (int i = 0; i < 10; ++i) shuffle->levelCards.push_back(GameObject::Create("Card" + std::to_string(i), panel));
      shuffle->TransitionPanelImage = GameObject::Create("Cover", panel)->AddComponent<engine::Image>();
      shuffle->scrollViewRect = GameObject::Create("Content", panel);
      shuffle->avatarSelectionPanel = GameObject::Create("Opponent", panel);
      start = GameObject::Create("Start", panel);
      shuffle->startButton = start;
      shuffle->avatarImage = GameObject::Create("Avatar", panel)->AddComponent<engine::Image>();
      shuffle->avatarNameText = GameObject::Create("Name", panel)->AddComponent<engine::Text>();
      shuffle->avatarSprites = {"a0", "a1", "a2", "a3", "a4"};
    });
    // Gives the components a frame to start before a test calls show.
    frames(1);
  }
  // Both pointers are owned by the loaded scene. start is the same object as the shuffle's
  // startButton.
  cardsShuffling* shuffle = nullptr;
  GameObject* start = nullptr;
};

TEST_F(ShuffleTest, DrawsAmongAllButTheLastTwoCardsAndWritesBothChoices) {
  build();
  std::set<int> levels;
  // Fixed seeds make the 24 runs repeatable. They all use the same shuffle, so show must also
  // reset what the previous run left behind.
  for (uint64_t seed = 1; seed <= 24; ++seed) {
    engine::Random::seed(seed);
    shuffle->show();
    EXPECT_FALSE(start->activeSelf());
    // Even with 26 flips of 0.07 s the timed steps add up to about 8.6 s, so ten seconds covers
    // the whole shuffle.
    seconds(10);
    ASSERT_TRUE(start->activeSelf()) << "seed " << seed;
    // The default of -1 makes a key that was never written fail the lower bound below.
    const int r = settings.GetInt("selectedLevel", -1);
    const int k = settings.GetInt("selectedAIavatar", -1);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 8);
    levels.insert(r);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 5);
    EXPECT_EQ(settings.GetString("selectedAIName"), shuffle->avatarNames[static_cast<size_t>(k)]);
    // The settled opponent is the one shown, and the drawn card the one left visible.
    EXPECT_EQ(shuffle->avatarImage->sprite, "a" + std::to_string(k));
    EXPECT_TRUE(shuffle->levelCards[static_cast<size_t>(r)]->activeSelf());
    EXPECT_EQ(shuffle->levelCards[static_cast<size_t>(r)]->transform().sizeDelta.y, 340);
  }
  // Eight cards can be drawn. More than three different ones in 24 runs rules out a draw that is
  // stuck on a few.
  EXPECT_GT(levels.size(), 3u);
}

TEST_F(ShuffleTest, StartButtonAppearsWhenTheTimedStepsEnd) {
  build();
  engine::Random::seed(3);
  // The same draws the shuffle will make, to know its spin.
  engine::Random::Range(0, 8);
  // The card is drawn before the opponent. Its value is dropped above, but the draw must be made,
  // or this one would return a different number from the shuffle's own.
  const int k = engine::Random::Range(0, 5);
  engine::Random::seed(3);
  shuffle->show();
  // 3 + 1.0 (ten steps up) + 0.5 + 1.1 (eleven steps down) + ten frames + 0.7 + the spin + 0.3.
  const double spin = cardsShuffling::flipsFor(shuffle->waitTime[static_cast<size_t>(k)]) * 0.07;
  // A spin of 17 flips, for example, takes 1.19 s and gives 7.96 s in total, which is 477 whole
  // frames.
  const double total = 3 + 1.0 + 0.5 + 1.1 + 10 / 60.0 + 0.7 + spin + 0.3;
  const int frameCount = static_cast<int>(total * 60);
  // The button is checked three frames before the computed end and three after it, which allows
  // for steps that round up to a frame.
  frames(frameCount - 3);
  EXPECT_FALSE(start->activeSelf());
  EXPECT_TRUE(shuffle->shuffling());
  frames(6);
  EXPECT_TRUE(start->activeSelf());
  EXPECT_FALSE(shuffle->shuffling());
  // The cover faded out past zero, as its 32-bit steps go, and the content slid up 270.
  EXPECT_LT(shuffle->TransitionPanelImage->color.a, 0.0f);
  EXPECT_FLOAT_EQ(shuffle->scrollViewRect->transform().anchoredPosition.y, -270);
}

class PlayFlowTest : public MenuFixture {};

TEST_F(PlayFlowTest, StartButtonShowsTheVersusPanelSpendsEnergyAndOpensTheMatch) {
  openMenu();
  settings.SetString("username", "Mira");
  // With the name in memory emptied, the panel has to take "Mira" from the stored username.
  DataController::instance()->_userName.clear();
  hub().showModelSelectionPanel("playBtn");
  // Hiding the model panel after "playBtn" opens the level selection, and that starts the shuffle.
  ModelSelectionController::instance()->hide();
  levelsSelectionController* level = levelsSelectionController::instance();
  EXPECT_EQ(level->username->text, "Mira");
  seconds(10.5);
  cardsShuffling* shuffle = level->_cardsShuffling.get();
  ASSERT_NE(shuffle, nullptr);
  ASSERT_TRUE(shuffle->startButton->activeSelf());
  const int k = settings.GetInt("selectedAIavatar");

  // The sound counter is compared with its value before the press, so plays from earlier steps do
  // not matter.
  const int vs = plays("VSPanel");
  press(shuffle->startButton->GetComponent<engine::Button>());
  EXPECT_EQ(EnergySystem::_instance->totalEnergy, 9);
  LoadingController* loading = LoadingController::instance();
  EXPECT_TRUE(loading->containerGO->activeSelf());
  EXPECT_FALSE(level->containerGO->activeSelf());
  EXPECT_EQ(loading->_selectedAvatarimage->sprite, shuffle->avatarSprites[static_cast<size_t>(k)]);
  EXPECT_EQ(loading->AvatarName->text, shuffle->avatarNames[static_cast<size_t>(k)]);
  EXPECT_EQ(loading->userName->text, "Mira");
  // The waits bracket two moments after the press: the versus sound comes between 1.6 and 1.8 s,
  // and the match scene opens between 3.4 and 3.6 s.
  seconds(1.6);
  EXPECT_EQ(plays("VSPanel"), vs);
  seconds(0.2);
  EXPECT_EQ(plays("VSPanel"), vs + 1);
  seconds(1.6);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");
  seconds(0.2);
  EXPECT_EQ(world.activeSceneName(), "Game1");
}

TEST_F(PlayFlowTest, LoadingPanelFallsBackToTheFirstOpponentForAStoredIndexOutOfRange) {
  // There are five opponents, so 42 is no valid index. It must be replaced before it is used to
  // pick a name or a picture.
  settings.SetInt("selectedAIavatar", 42);
  openMenu();
  LoadingController::instance()->display();
  EXPECT_EQ(LoadingController::instance()->AvatarName->text, "Izebel");
}

TEST_F(PlayFlowTest, LevelMenuLocksTheLevelsWhoseKeyIsMissingAndEveryTapAnswers) {
  settings.SetInt("Unlocked1", 1);
  openMenu();
  LevelMenuController* menu = LevelMenuController::instance();
  ASSERT_EQ(menu->levelButtons.size(), 10u);
  // Button 2 is open ("Unlocked1"); every other after the first shows its padlock, and all of
  // them take taps.
  for (size_t n = 1; n < menu->levelButtons.size(); ++n) {
    EXPECT_TRUE(menu->levelButtons[n]->interactable) << n;
    EXPECT_EQ(menu->lockButtons[n]->activeSelf(), n != 2) << n;
  }
  EXPECT_TRUE(menu->levelButtons[0]->interactable);
  // Hidden, the menu lets presses through; shown, it takes them.
  EXPECT_FALSE(menu->containerGO->blocksRaycasts);
  menu->display();
  EXPECT_EQ(menu->containerGO->alpha, 1);
  EXPECT_TRUE(menu->containerGO->blocksRaycasts);

  // A locked level says which win opens it and goes nowhere.
  press(menu->levelButtons[4].get());
  EXPECT_EQ(menu->hintText->text, "Level 5 opens when you win level 4.");
  press(menu->levelButtons[1].get());
  EXPECT_EQ(menu->hintText->text, "Level 2 opens when you finish level 1, the guided match.");
  seconds(4);
  EXPECT_EQ(world.activeSceneName(), "MainMenu");

  // An open one starts a match on its level through the versus panel, spending energy.
  press(menu->levelButtons[2].get());
  EXPECT_EQ(settings.GetInt("selectedLevel", -1), 1);
  EXPECT_EQ(EnergySystem::_instance->totalEnergy, 9);
  EXPECT_TRUE(LoadingController::instance()->containerGO->activeSelf());
  EXPECT_EQ(menu->containerGO->alpha, 0);
  const int k = settings.GetInt("selectedAIavatar", -1);
  ASSERT_GE(k, 0);
  EXPECT_EQ(LoadingController::instance()->AvatarName->text, levelsSelectionController::instance()->_cardsShuffling->avatarNames[static_cast<size_t>(k)]);
  seconds(3.7);
  EXPECT_EQ(world.activeSceneName(), "Game1");
}

TEST(LevelUnlocks, AWinOnALevelOpensTheButtonAfterItsOwn) {
  // Button n plays the level at n - 1 of the list; winning it writes the key that opens n + 1.
  for (int button = 1; button < 10; ++button) {
    const int level = LevelUnlocks::levelOf(button);
    EXPECT_EQ(LevelUnlocks::buttonOf(level), button);
    EXPECT_EQ(LevelUnlocks::keyForWin(level), LevelUnlocks::keyOpening(button + 1)) << button;
    EXPECT_EQ(LevelUnlocks::keyForWin(level), "Unlocked" + std::to_string(button)) << button;
  }
  EXPECT_EQ(LevelUnlocks::keyOpening(1), LevelUnlocks::kTutorialDone);
}

}  // namespace
