/*
 * Checks the components that set up a run: scene loading, cut scenes, resolution, the ads key, the
 * premium switches and analytics. A test builds a small scene through the fixture, calls the
 * component, and reads the outcome from the world, the settings or the analytics service. Where a
 * scene is requested with LoadScene, a frame or two is run before the result is read. Several
 * tests load a second scene to see that the first instance of a component outlives it and that a
 * newcomer gives way.
 */
#include "menus/BootComponents.h"

#include "ads/AdsController.h"
#include "ads/Analyticsmanager.h"
#include "profile/DataController.h"
#include "scenes/VersusBuild.h"
#include "game/support/GameFixture.h"

using namespace velmora;

namespace {

class BootComponentsTest : public GameFixture {};

TEST_F(BootComponentsTest, SceneLoaderNameAndPathOpenTheSameScene) {
  int builds = 0;
  world.registerScene("Game1", [&](engine::Scene&) { ++builds; }, {"Velmora/Scene/Game1"}, 2);
  load("Splash", [] { engine::GameObject::Create("loader")->AddComponent<SceneMngmtController>(); });
  SceneMngmtController::instance()->LoadScene(Scenes::Game1, false);
  frames(1);
  EXPECT_EQ(world.activeSceneName(), "Game1");
  world.LoadScene("Velmora/Scene/Game1");
  frames(1);
  EXPECT_EQ(world.activeSceneName(), "Game1");
  // Two builds for two loads: asking by path for the scene that is already active builds it again.
  EXPECT_EQ(builds, 2);
  // The loader survived both loads.
  EXPECT_NE(SceneMngmtController::instance(), nullptr);
}

TEST_F(BootComponentsTest, PlayCutSceneUsesTheArgumentAsTheIndex) {
  CinematicController* c = nullptr;
  load("S", [&] {
    c = engine::GameObject::Create("cinema")->AddComponent<CinematicController>();
    for (int i = 0; i < 4; ++i) {
      auto* g = engine::GameObject::Create("cut" + std::to_string(i));
      g->SetActive(false);
      // The first field runs 10, 9, 8, 7 so that it never equals the position. PlayCutScene(2)
      // must show cut2, whose field is 8, and 9 matches the field of cut1 but no position.
      c->Cutscenes.push_back({10 - i, 1.0f, g});
    }
  });
  c->PlayCutScene(2);
  EXPECT_TRUE(c->Cutscenes[2].cutscene->activeSelf());
  EXPECT_FALSE(c->Cutscenes[0].cutscene->activeSelf());
  EXPECT_FALSE(c->Cutscenes[3].cutscene->activeSelf());
  c->PlayCutScene(9);  // no such record: logged, nothing shown
}

TEST_F(BootComponentsTest, ResolutionFollowsMemorySize) {
  struct Case {
    int mb, w, h;
  };
  // The pairs sit on both sides of each limit: 1024 and 2048 still belong to the lower step, 1025
  // and 2049 start the next. The sizes are 0.5, 0.7 and 1 times 1080 x 1920.
  const Case cases[] = {{512, 540, 960}, {1024, 540, 960}, {1025, 756, 1344}, {2048, 756, 1344}, {2049, 1080, 1920}};
  for (const auto& c : cases) {
    // The full size goes in and the chosen one comes out through the same variables, so they are
    // set afresh for each case; otherwise one case would start from the size the last one chose.
    int w = 1080, h = 1920;
    ScreenResolution::chooseResolution(c.mb, w, h);
    EXPECT_EQ(std::pair(w, h), std::pair(c.w, c.h)) << c.mb << " MB";
  }
}

TEST_F(BootComponentsTest, DeviceCheckWritesDoNotShowAdsAtOrBelow1024MB) {
  for (int mb : {1024, 1025}) {
    // Without this the key written in the 1024 pass would still be there in the 1025 pass, which
    // expects none.
    settings.DeleteAll();
    device.overrideMemoryMB(mb);
    load("Splash" + std::to_string(mb), [] { engine::GameObject::Create("spec")->AddComponent<MobileSpec>(); });
    EXPECT_EQ(settings.HasKey("DoNotShowAds"), mb <= 1024) << mb;
  }
}

TEST_F(BootComponentsTest, PremiumSwitchesFlipTheFlagAndTheAdsKeyAndKeepTheFirstInstance) {
  load("Splash", [] {
    engine::GameObject::Create("test")->AddComponent<CheckIfTestBuild>();
    engine::GameObject::Create("unlock")->AddComponent<UnlockAllGame>();
    engine::GameObject::Create("lock")->AddComponent<LockAllGame>();
  });
  // A weak reference turns false if its object is destroyed, so the check after the load can
  // report the loss instead of comparing a stale pointer.
  const engine::Weak<UnlockAllGame> first = UnlockAllGame::instance();
  UnlockAllGame::instance()->UnlockCompleteGame();
  EXPECT_TRUE(CheckIfTestBuild::instance()->testBuild);
  EXPECT_TRUE(settings.HasKey("DoNotShowAds"));
  world.registerScene("Again", [](engine::Scene&) { engine::GameObject::Create("unlock2")->AddComponent<UnlockAllGame>(); });
  world.LoadScene("Again");
  frames(1);
  ASSERT_TRUE(first) << "the first instance went with its scene";
  EXPECT_EQ(UnlockAllGame::instance(), first.get());
  // The lock object came from the first scene too, so this call also relies on its having survived
  // the load.
  LockAllGame::instance()->LockCompleteGame();
  EXPECT_FALSE(CheckIfTestBuild::instance()->testBuild);
  EXPECT_FALSE(settings.HasKey("DoNotShowAds"));
}

/// Live objects in the loaded scenes that hold a component of class T.
template <class T>
int liveHolders(engine::World& world) {
  // Counts objects, not components, and includes inactive ones. A destroyed object is skipped with
  // everything below it, so a duplicate already given up does not count.
  int n = 0;
  // The lambda calls itself through its captured name, which needs a declared type; auto would not
  // compile here.
  std::function<void(engine::GameObject*)> walk = [&](engine::GameObject* g) {
    if (g->destroyed()) return;
    if (g->GetComponent<T>()) ++n;
    for (auto& c : g->children()) walk(c.get());
  };
  for (engine::Scene* s : world.loadedScenes())
    for (auto& r : s->roots()) walk(r.get());
  return n;
}

TEST_F(BootComponentsTest, ReloadingTheSplashKeepsOneOfEveryRunWideObject) {
  velmora::registerVersusScenes(world);
  world.loadSceneNow("Splash");
  frames(1);
  // These pointers are kept only to compare addresses after the reload. One holder alone would not
  // tell the first object from a copy that replaced it, so each row checks both the count and the
  // identity.
  auto* data = DataController::instance();
  auto* ads = AdsController::Instance();
  auto* sender = Analyticsmanager::instance.get();
  auto* loader = SceneMngmtController::instance();
  auto* flag = CheckIfTestBuild::instance();
  auto* unlock = UnlockAllGame::instance();
  auto* lock = LockAllGame::instance();
  auto* screen = ScreenResolution::instance.get();
  world.LoadScene("Splash");
  frames(2);
  const struct {
    const char* name;
    int holders;
    bool same;
  } rows[] = {
      {"DataController", liveHolders<DataController>(world), DataController::instance() == data},
      {"AdsController", liveHolders<AdsController>(world), AdsController::Instance() == ads},
      {"Analyticsmanager", liveHolders<Analyticsmanager>(world), Analyticsmanager::instance.get() == sender},
      {"SceneMngmtController", liveHolders<SceneMngmtController>(world), SceneMngmtController::instance() == loader},
      {"CheckIfTestBuild", liveHolders<CheckIfTestBuild>(world), CheckIfTestBuild::instance() == flag},
      {"UnlockAllGame", liveHolders<UnlockAllGame>(world), UnlockAllGame::instance() == unlock},
      {"LockAllGame", liveHolders<LockAllGame>(world), LockAllGame::instance() == lock},
      {"ScreenResolution", liveHolders<ScreenResolution>(world), ScreenResolution::instance.get() == screen},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(r.holders, 1) << r.name;
    EXPECT_TRUE(r.same) << r.name;
  }
}

TEST_F(BootComponentsTest, TutorialLevelButtonWritesTheLevelAndAnUnknownSceneIsIgnored) {
  MainMenuUI* ui = nullptr;
  load("MainMenu", [&] { ui = engine::GameObject::Create("ui")->AddComponent<MainMenuUI>(); });
  ui->SelectLevel(3);
  frames(1);
  EXPECT_EQ(settings.GetInt("SelectedLevel", -1), 3);
  // The test registers no scene for the level to open, so the request must leave the menu active
  // while the choice is still stored.
  EXPECT_EQ(world.activeSceneName(), "MainMenu");
}

TEST_F(BootComponentsTest, AnalyticsEventsReachTheServiceAndASecondSenderGivesWay) {
  Analyticsmanager* a = nullptr;
  load("Splash", [&] { a = engine::GameObject::Create("analytics")->AddComponent<Analyticsmanager>(); });
  a->ShowDebugs = true;
  a->LevelStartEvent("v13_Beach");
  a->LevelCompleteEvent("v13_Beach");
  a->LevelFailedEvent("v13_");
  a->CustomEvent("Shop");
  a->CustomEvent("Shop");
  EXPECT_EQ(analytics.count("level_start", "v13_Beach"), 1);
  EXPECT_EQ(analytics.count("level_complete", "v13_Beach"), 1);
  EXPECT_EQ(analytics.count("level_fail", "v13_"), 1);
  EXPECT_EQ(analytics.count("custom", "Shop"), 2);
  EXPECT_EQ(analytics.last(), "custom:Shop");
  world.registerScene("Again", [](engine::Scene&) { engine::GameObject::Create("copy")->AddComponent<Analyticsmanager>(); });
  world.LoadScene("Again");
  frames(1);
  EXPECT_EQ(Analyticsmanager::instance.get(), a);
  // The newcomer's whole object is gone, not just its component.
  EXPECT_EQ(world.FindObject("copy"), nullptr);
}

}  // namespace
