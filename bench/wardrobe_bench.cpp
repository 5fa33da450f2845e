// The wardrobe: opening a category of twelve items (and of 48 and 200, to see how the opening
// grows with the list) in the real match scene (the buttons built,
// the frame that starts them run, and their icons rasterised at the drawn size), with the
// sprite cache warm and cold;
// and frames of the match while the item list scrolls, counting heap allocations per frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "AllocCounter.h"
#include "SurfaceRenderer.h"
#include "catalog/LevelLibrary.h"
#include "engine/World.h"
#include "engine/assets/AssetCache.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "match/InGameplayUIManager.h"
#include "match/MatchPrefetch.h"
#include "scenes/VersusBuild.h"

namespace {

using namespace velmora;

// The match scene on the first level, its bags list grown to a number of items (the level's
// bags over again, a third of them locked).
struct Match {
  engine::World world;
  SurfaceRenderer target;
  engine::ScreenMapping mapping = engine::RenderSystem::letterbox(1080, 1920);

  explicit Match(int items = 12) {
    auto& levels = LevelLibrary::get().levels();
    if (!levels.empty()) {
      auto& bags = levels[0].purse;
      std::vector<ItemRecord> grown;
      for (int i = 0; i < items && !bags.empty(); ++i) {
        ItemRecord r = bags[static_cast<size_t>(i) % bags.size()];
        r.locked = i % 3 == 0;
        grown.push_back(r);
      }
      bags = grown;
    }
    registerVersusScenes(world);
    world.loadSceneNow("Game1");
    frame();
    frame();
  }
  void frame() {
    world.step(1.0 / 60);
    engine::RenderSystem::render(world, target.renderer, mapping);
  }
  InGameplayUIManager& panel() { return *InGameplayUIManager::instance.get(); }
  // Takes the bags' buttons away again, so the next opening builds them afresh.
  void forgetBags() {
    auto& built = panel().buttonsOf(Category::Purse);
    for (auto& b : built)
      if (b.get()) world.Destroy(b.get());
    built.clear();
    std::erase_if(panel().totalButtons, [](const engine::Weak<engine::GameObject>& b) { return !b.get(); });
    frame();
  }
};

// How the cache stands when the category opens.
enum class Cache { Warm, Cold, ColdAfterMatchStart };

void openCategory(benchmark::State& state, Cache cache, bool parallel = false, int items = 12) {
  Match m(items);
  if (!m.target.renderer || !InGameplayUIManager::instance.get()) {
    state.SkipWithError("no match scene or renderer");
    return;
  }
  engine::AssetCache& assets = engine::AssetCache::get();
  uint64_t onTheFrame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    m.forgetBags();
    if (cache != Cache::Warm) assets.clear();
    if (cache == Cache::ColdAfterMatchStart) {
      // What the match's start asks of the raster workers, given the seconds before a first tap.
      assets.setBackgroundRasterization(true);
      assets.setScreen(m.target.renderer, m.mapping.scale);
      assets.prefetchAhead(playedWardrobeIcons());
      // Frames make textures of what came back within their upload budget.
      while (!assets.backgroundIdle() || assets.uploadsWaiting() > 0) {
        SDL_Delay(1);
        assets.beginFrame();
      }
    }
    const uint64_t before = assets.stats().rasterizations;
    state.ResumeTiming();
    m.panel().openCategory(Category::Purse);
    // The tap's frame: the buttons start (icons, locks, prices), then their icons are rasterised
    // at the size the slot draws them.
    m.world.step(1.0 / 60);
    std::vector<engine::SpriteRequest> icons;
    for (auto& b : m.panel().purseButtonsInLevel)
      if (engine::GameObject* icon = b.get() ? b->Find("Icon") : nullptr)
        if (auto* img = icon->GetComponent<engine::Image>()) icons.push_back({img->sprite, 160, 160});
    // The renderer's own way with a frame's missing sprites: all at once, on several threads.
    if (parallel) engine::AssetCache::get().prefetch(m.target.renderer, icons);
    for (const engine::SpriteRequest& r : icons)
      benchmark::DoNotOptimize(engine::AssetCache::get().sprite(m.target.renderer, r.id, r.pixelWidth, r.pixelHeight));
    state.PauseTiming();
    onTheFrame += assets.stats().rasterizations - before;
    state.ResumeTiming();
  }
  assets.setBackgroundRasterization(false);
  state.counters["items"] = static_cast<double>(m.panel().purseButtonsInLevel.size());
  state.counters["rasterized_on_open"] =
      static_cast<double>(onTheFrame) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
}

void BM_OpenCategory12Warm(benchmark::State& state) { openCategory(state, Cache::Warm); }
void BM_OpenCategory12Cold(benchmark::State& state) { openCategory(state, Cache::Cold); }
void BM_OpenCategory12ColdPrefetched(benchmark::State& state) { openCategory(state, Cache::Cold, true); }
void BM_OpenCategory12AfterMatchStart(benchmark::State& state) { openCategory(state, Cache::ColdAfterMatchStart); }
// Longer lists, warm: the opening should grow with the number of items, no faster.
void BM_OpenCategory48Warm(benchmark::State& state) { openCategory(state, Cache::Warm, false, 48); }
void BM_OpenCategory200Warm(benchmark::State& state) { openCategory(state, Cache::Warm, false, 200); }

// Frames of the match while the item list glides (a fling kept going), drawn each time.
void BM_ScrollingListFrame(benchmark::State& state) {
  Match m;
  engine::ScrollRect* scroll = InGameplayUIManager::instance ? m.panel().bottomScrollRect.get() : nullptr;
  if (!m.target.renderer || !scroll) {
    state.SkipWithError("no match scene or renderer");
    return;
  }
  m.panel().openCategory(Category::Purse);
  for (int i = 0; i < 60; ++i) m.frame();
  float direction = -1;
  auto keepGliding = [&] {
    const float x = scroll->horizontalNormalizedPosition();
    if (x <= 0.05f) direction = -1;
    if (x >= 0.95f) direction = 1;
    if (std::abs(scroll->velocity.x) < 200) scroll->velocity = {direction * 1500.0f, 0};
  };
  for (int i = 0; i < 120; ++i) {
    keepGliding();
    m.frame();
  }
  const uint64_t before = bench::allocations();
  for (auto _ : state) {
    keepGliding();
    m.frame();
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
}

}  // namespace

BENCHMARK(BM_OpenCategory12Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCategory12Cold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCategory12ColdPrefetched)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCategory12AfterMatchStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCategory48Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCategory200Warm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollingListFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "bench_wardrobe: %s\n", SDL_GetError());
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  SDL_Quit();
  return 0;
}
