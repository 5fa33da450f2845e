#pragma once
#include <string>
#include <vector>

#include "ads/AdUnits.h"
#include "ads/Analyticsmanager.h"
#include "ads/RewardDispatch.h"
#include "catalog/LevelLibrary.h"
#include "catalog/LevelLoader.h"
#include "game/support/GameFixture.h"
#include "match/InGameplayUIManager.h"
#include "menus/CheckIfTestBuild.h"
#include "profile/DataController.h"
#include "scenes/VersusBuild.h"
#include "wardrobe/ItemHandler.h"

/// The real match scene on a level the test shapes: the run-wide objects a match needs, then
/// Game1 built on a copy of the first authored level whose lists the test may rewrite.
class WardrobeFixture : public GameFixture {
 protected:
  WardrobeFixture() {
    std::vector<std::string> errors;
    auto loaded = velmora::LevelLoader::loadFile(velmora::assetRoot() + "/levels/00_beach.json", errors);
    EXPECT_TRUE(loaded) << (errors.empty() ? "" : errors.front());
    if (loaded) level = *loaded;
    settings.SetInt("GameLaunch", 2);
    velmora::RewardDispatch::reset();
  }
  ~WardrobeFixture() override {
    velmora::RewardDispatch::reset();
    velmora::LevelLibrary::get().loadFolder(velmora::assetRoot() + "/levels");
  }

  /// Starts the match on `level` (and `others` after it) and runs its first frames.
  void startMatch(std::vector<velmora::LevelsSO> others = {}) {
    std::vector<velmora::LevelsSO> levels{level};
    for (auto& l : others) levels.push_back(l);
    velmora::LevelLibrary::get().assign(levels);
    world.registerScene("Boot", [](engine::Scene&) {
      engine::GameObject::Create("DataController")->AddComponent<velmora::DataController>();
      engine::GameObject::Create("Analyticsmanager")->AddComponent<velmora::Analyticsmanager>();
      engine::GameObject::Create("CheckIfTestBuild")->AddComponent<velmora::CheckIfTestBuild>();
    });
    world.loadSceneNow("Boot");
    velmora::registerVersusScenes(world);
    world.loadSceneNow("Game1");
    frames(3);
  }

  velmora::InGameplayUIManager& panel() { return *velmora::InGameplayUIManager::instance.get(); }

  /// The handler of the built button at a record position of a category, or null.
  velmora::ItemHandler* handler(velmora::Category c, int index) {
    for (auto& b : panel().buttonsOf(c))
      if (auto* h = b.get() ? b->GetComponent<velmora::ItemHandler>() : nullptr; h && h->item().index == index) return h;
    return nullptr;
  }
  /// Opens a category as its tab does and lets the showing routine run.
  void open(velmora::Category c) {
    panel().openCategory(c);
    panel().CreateStateButtons();
    frames(40);
  }
  /// The record positions of the buttons built for a category, in list order.
  std::vector<int> built(velmora::Category c) {
    std::vector<int> out;
    for (auto& b : panel().buttonsOf(c))
      if (auto* h = b.get() ? b->GetComponent<velmora::ItemHandler>() : nullptr) out.push_back(h->item().index);
    return out;
  }

  velmora::LevelsSO level;
};
