#pragma once
#include <string>

#include "ads/Analyticsmanager.h"
#include "engine/GameObject.h"
#include "game/support/GameFixture.h"
#include "match/AIController.h"
#include "match/GameController.h"
#include "match/LevelWin_FailScript.h"
#include "menus/BootComponents.h"
#include "profile/DataController.h"
#include "scenes/VersusBuild.h"

/// The real match scene on a fresh profile: the run-wide objects the splash makes, then Game1
/// built by its own builder and run to its first frame. The first-match tutorial is past.
class MatchFixture : public GameFixture {
 protected:
  /// Starts a match; `prepare` may write settings first (the profile is read when it starts).
  void startMatch(const std::function<void()>& prepare = {}) {
    settings.SetInt("GameLaunch", 2);
    if (prepare) prepare();
    world.registerScene("Boot", [](engine::Scene&) {
      engine::GameObject::Create("DataController")->AddComponent<velmora::DataController>();
      engine::GameObject::Create("SceneMngmtController")->AddComponent<velmora::SceneMngmtController>();
      engine::GameObject::Create("Analyticsmanager")->AddComponent<velmora::Analyticsmanager>();
      engine::GameObject::Create("CheckIfTestBuild")->AddComponent<velmora::CheckIfTestBuild>();
    });
    velmora::registerVersusScenes(world);
    world.loadSceneNow("Boot");
    world.loadSceneNow("Game1");
    frames(1);
  }
  /// Loads the match scene again on the same profile, as a restart does.
  void reloadMatch() {
    world.loadSceneNow("Game1");
    frames(1);
  }
  velmora::GameController& match() { return *velmora::GameController::instance(); }
  velmora::DataController& profile() { return *velmora::DataController::instance(); }
  /// Records the player's look as the item handlers do: points under a category's key.
  void wear(const std::string& pointsKey, int points) { settings.SetInt(pointsKey, points); }
  /// Submits the look with a fixed countdown length and plays the match out to its result panel.
  void submitAndFinish(int r) {
    match().AIReadyTime = {r};
    match().showSubmitPanel();
    seconds(r + 1 + 2 + 3 + 0.1);
  }
  bool active(const engine::Weak<engine::GameObject>& o) { return o.get() && o->activeSelf(); }
};
