// The match's art is asked for before it is drawn: the versus loading panel has the workers
// raster the level's background and the model at the sizes the match draws them, and the match's
// start has every wardrobe category's icons made, so opening one rasterizes nothing on the frame.
#include "match/MatchPrefetch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>

#include "catalog/LevelLibrary.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/support/WaitFor.h"
#include "game/match/MatchFixture.h"
#include "match/GameController.h"
#include "match/InGameplayUIManager.h"
#include "match/ModelBinding.h"
#include "menus/LoadingController.h"
#include "profile/DataController.h"

using namespace velmora;

namespace {

class MatchPrefetchTest : public MatchFixture {
 protected:
  void SetUp() override {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    cache().clear();
    cache().setBackgroundRasterization(true);
    // The menu before the match has drawn on this screen: the cache knows it.
    cache().setScreen(renderer, mapping.scale);
  }
  void TearDown() override {
    cache().cancelBackgroundWork();
    cache().setBackgroundRasterization(false);
    if (renderer) {
      cache().releaseRenderer(renderer);
      SDL_DestroyRenderer(renderer);
    }
    if (surface) SDL_FreeSurface(surface);
  }
  static engine::AssetCache& cache() { return engine::AssetCache::get(); }
  /// What the workers and the frames' uploads still have to do, for a wait that timed out.
  static std::string workPending() {
    return std::string(cache().backgroundIdle() ? "" : "rasters on the workers; ") +
           std::to_string(cache().uploadsWaiting()) + " uploads waiting, " +
           std::to_string(matchOpeningTextsPending()) + " opening texts";
  }
  void waitForWorkers() {
    ASSERT_TRUE(test_support::waitUntil([] { return cache().backgroundIdle(); }, workPending));
    // Each frame makes textures of what came back within its budget; the rest waits its turn.
    cache().beginFrame();
    ASSERT_TRUE(test_support::waitUntil([] { return cache().uploadsWaiting() == 0; }, workPending,
                                        [] { cache().beginFrame(); }));
  }
  /// Frames drawn as a window draws them; returns the sprites rasterized on them.
  uint64_t drawnFrames(int n) {
    // Rasters asked for ahead for later screens may land meanwhile; they are not missing pictures.
    auto missing = [] { return cache().stats().rasterizations - cache().stats().rasterizationsAhead; };
    const uint64_t before = missing();
    for (int i = 0; i < n; ++i) {
      frames(1);
      engine::RenderSystem::render(world, renderer, mapping);
    }
    return missing() - before;
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  engine::ScreenMapping mapping = engine::RenderSystem::letterbox(540, 960);
};

TEST_F(MatchPrefetchTest, TheLoadingPanelRastersTheBackgroundAndTheModelAtTheSizesTheMatchDraws) {
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  const LevelsSO& level = LevelLibrary::get().levels().at(0);
  ASSERT_FALSE(level.levelBackground.empty());
  std::set<std::string> wanted{level.levelBackground};
  for (const auto& [slot, sprite] : modelSetSprites("model1"))
    if (!sprite.empty()) wanted.insert(sprite);
  for (const std::string& id : wanted) EXPECT_TRUE(cache().cachedSizes(id).empty()) << id;

  // The panel as the menu shows it, without its scene: it needs no handle to ask for the art.
  auto* panel = engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
  panel->display();
  waitForWorkers();
  std::map<std::string, std::vector<std::pair<int, int>>> made;
  for (const std::string& id : wanted) {
    made[id] = cache().cachedSizes(id);
    EXPECT_FALSE(made[id].empty()) << id << " was not asked for";
  }

  // The match draws every one of them at a size already made: its first frames add none.
  startMatch();
  engine::RenderSystem::render(world, renderer, mapping);
  waitForWorkers();
  drawnFrames(2);
  waitForWorkers();
  for (const std::string& id : wanted) EXPECT_EQ(cache().cachedSizes(id), made[id]) << id << " drawn at another size";

  // The loading screen on the way out (home, restart) draws the splash's pictures, which the
  // splash gave back: the panel asked for them at the sizes that screen draws.
  std::map<std::string, std::vector<std::pair<int, int>>> loadingArt;
  for (const char* id : {"scenes/splash_bg", "scenes/splash_logo"}) {
    loadingArt[id] = cache().cachedSizes(id);
    EXPECT_EQ(loadingArt[id].size(), 1u) << id;
  }
  GameController* match = GameController::instance();
  ASSERT_NE(match, nullptr);
  ASSERT_NE(match->loadingPanel.get(), nullptr);
  match->loadingPanel.get()->SetActive(true);
  EXPECT_EQ(drawnFrames(1), 0u);
  for (const auto& [id, sizes] : loadingArt) EXPECT_EQ(cache().cachedSizes(id), sizes) << id << " drawn at another size";
}

struct ModelCase {
  const char* name;
  int modelCharacter;
};

void PrintTo(const ModelCase& c, std::ostream* os) { *os << c.name; }

class MatchPrefetchModels : public MatchPrefetchTest, public ::testing::WithParamInterface<ModelCase> {};

// The base models (0 to 3) wear pieces of their own over the first set's figure, put on as the
// match starts; the other sets wear their own.
TEST_P(MatchPrefetchModels, WhileThePanelShowsTheDressingScreenIsMadeReadyForTheMatchsFirstFrames) {
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  // The menu's profile, which names the opponent the panel and the match's top bar show and
  // holds the chosen model.
  auto* data = engine::GameObject::Create("DataController")->AddComponent<DataController>();
  data->setModelCharacter(GetParam().modelCharacter);
  auto* panel = engine::GameObject::Create("LoadingController")->AddComponent<LoadingController>();
  auto hiddenCopy = [&]() -> engine::GameObject* {
    for (engine::Scene* scene : world.loadedScenes())
      if (engine::GameObject* g = scene->Find("MatchOpeningWarmup")) return g;
    return nullptr;
  };
  panel->display();
  engine::GameObject* copy = hiddenCopy();
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->activeSelf());
  // The panel's frames: the hidden dressing screen is gathered at the first, its texts made a
  // few a frame, the workers' rasters turned into textures within each frame's budget.
  // The panel shows for a second at least; past that, its frames go on until every text is
  // made and the workers have nothing left, however long a loaded machine takes.
  int shown = 0;
  ASSERT_TRUE(test_support::waitUntil(
      [&] {
        return shown >= 60 && matchOpeningTextsPending() == 0 && cache().backgroundIdle() &&
               cache().uploadsWaiting() == 0;
      },
      workPending,
      [&] {
        engine::RenderSystem::render(world, renderer, mapping);
        ++shown;
      }));
  for (int i = 0; i < 60; ++i) engine::RenderSystem::render(world, renderer, mapping);
  waitForWorkers();
  frames(1);
  EXPECT_EQ(hiddenCopy(), nullptr) << "the hidden copy stays behind";

  const engine::AssetCache::Stats before = cache().stats();
  startMatch();
  drawnFrames(2);
  // Every picture of the dressing screen, the model and the opening category's items is cached;
  // the texts made at its start are the item tags' counts ("0/1", "0/2").
  // What the match asks for ahead for later screens (the win panel's glow) may come back from
  // the workers meanwhile, as fast or as slowly as the machine goes; it is not a missing picture.
  const engine::AssetCache::Stats after = cache().stats();
  EXPECT_EQ(after.rasterizations - after.rasterizationsAhead, before.rasterizations - before.rasterizationsAhead);
  // Nor does a picture still on its way stand in as a placeholder.
  EXPECT_EQ(after.pendingDraws, before.pendingDraws);
  EXPECT_LE(cache().stats().textRenders - before.textRenders, 2u);
}

INSTANTIATE_TEST_SUITE_P(Models, MatchPrefetchModels,
                         ::testing::Values(ModelCase{"FirstBaseModel", 0}, ModelCase{"ThirdBaseModel", 2},
                                           ModelCase{"EastSet", 5}),
                         [](const ::testing::TestParamInfo<ModelCase>& i) { return std::string(i.param.name); });

TEST_F(MatchPrefetchTest, ACategoryOpenedAfterTheMatchStartRastersNothingOnTheFrame) {
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  startMatch();
  drawnFrames(150);  // the dressing screen and the hidden screens' warm-up
  waitForWorkers();
  InGameplayUIManager* wardrobe = InGameplayUIManager::instance.get();
  ASSERT_NE(wardrobe, nullptr);
  for (Category c : {Category::Shoes, Category::Purse, Category::Necklace}) {
    wardrobe->openCategory(c);
    EXPECT_EQ(drawnFrames(2), 0u) << "category " << static_cast<int>(c);
  }
}

}  // namespace
